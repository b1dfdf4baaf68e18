#pragma once
// A diagnostic panel for QA and support: the device's total and free memory beside the
// thresholds below which no ads are asked for. It takes its reading five seconds after it
// is shown, so it reflects the device as it settles, not the moment of the tap.
#include "engine/core/Behaviour.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace game {

class RamManager : public engine::Behaviour {
 public:
  engine::Text* TotalRAM = nullptr;
  engine::Text* AvailableRAM = nullptr;
  engine::Text* RAMNeeded = nullptr;
  engine::Text* RAMThreshold = nullptr;

  /// Seconds between showing the panel and its reading.
  static constexpr float kReadingDelaySeconds = 5.f;

  /// Every showing waits and reads anew.
  void OnEnable() override;

  /// Shows the panel of the run (the settings screen's memory button); false without one.
  static bool ShowPanel(engine::Engine& engine);
  /// Hides it again (its close button).
  void ClosePanel();

 private:
  engine::Routine ReadAfterDelay();
  void ShowReadings();
};

}  // namespace game
