#pragma once
// A short buzz of the device (a crash, a bomb). Phones and gamepads with rumble shake
// through SDL's haptics; everything else does nothing. Every request is remembered, so
// tests and scripts can see that the game asked.
#include <memory>
#include <vector>

namespace platform {

class Vibration {
 public:
  /// `useDevice` false (headless) never touches SDL; true opens the first haptic device
  /// on the first request, if there is one.
  explicit Vibration(bool useDevice = false);
  ~Vibration();
  Vibration(const Vibration&) = delete;
  Vibration& operator=(const Vibration&) = delete;

  /// Vibrates for `milliseconds` (clamped to 0..5000); a device without haptics ignores it.
  void Vibrate(int milliseconds = 400);
  /// Lengths requested so far, oldest first.
  const std::vector<int>& Requests() const { return requests_; }
  /// True when a haptic device was found and took the last request.
  bool HasDevice() const { return haptic_ != nullptr; }

 private:
  void OpenDevice();

  bool useDevice_;
  bool triedOpen_ = false;
  void* haptic_ = nullptr;  // SDL_Haptic*
  bool ownsSubsystem_ = false;
  std::vector<int> requests_;
};

}  // namespace platform
