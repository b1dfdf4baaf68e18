/*
 * Plays rumble through the first SDL haptic device that supports it, opened lazily by the first
 * nonzero request. Each request is recorded whether or not anything shakes.
 */
#include "platform/device/Vibration.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform {

namespace {
constexpr int kLongestMs = 5000;  // a stuck request must not buzz for minutes
constexpr float kStrength = 0.75f;
}  // namespace

Vibration::Vibration(bool useDevice) : useDevice_(useDevice) {}

Vibration::~Vibration() {
  // The device has to close before the subsystem it belongs to shuts down.
  if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibration::Vibrate(int milliseconds) {
  // Clamping comes first, so 9000 is recorded and played as 5000, while -20 is recorded as 0 and
  // plays nothing.
  milliseconds = std::clamp(milliseconds, 0, kLongestMs);
  requests_.push_back(milliseconds);
  if (!useDevice_ || milliseconds == 0) return;
  if (!triedOpen_) OpenDevice();
  if (haptic_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), kStrength, static_cast<Uint32>(milliseconds));
}

void Vibration::OpenDevice() {
  // Set before trying, so a failed search is not repeated on later requests.
  triedOpen_ = true;
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    ownsSubsystem_ = true;
  }
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (!device) continue;
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      haptic_ = device;
    } else {
      SDL_HapticClose(device);
    }
  }
}

}  // namespace platform
