#pragma once
// The splash scene's clock: the bar fills for four seconds while the long-lived services
// (configuration fetch, ad SDKs, consent, analytics) start behind it, then the first-open
// event goes out and the gameplay scene loads.
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

class SplashController : public engine::Behaviour {
 public:
  /// How long the splash shows its bar, in frame seconds.
  static constexpr float kSplashSeconds = 4.f;

  /// Seconds the bar has been filling.
  float time = 0.f;
  /// Filled image whose fill amount is the progress, 0..1.
  engine::Image* loadingBar = nullptr;

  void Start() override;

  /// Fills the bar for `duration` seconds, then starts LoadScene.
  engine::Routine Loading(float duration);
  /// After a short real-time hold: reports the first-open event and loads "GamePlay".
  engine::Routine LoadScene();

 private:
  void ReportFirstOpen();
};

}  // namespace game
