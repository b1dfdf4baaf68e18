#pragma once
// The interstitial break panel's owner. The adapters only hide its panel when an
// interstitial closes or pays; the panel and its timing belong to the interstitial
// placements.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class InterstitialAdHandler : public engine::Behaviour {
 public:
  /// The handler of the scene; null while none lives.
  static inline InterstitialAdHandler* Instance = nullptr;
  /// The "ad break" panel shown before a placement's interstitial.
  engine::SceneObject* InterBreakPanel = nullptr;

  void Awake() override {
    if (!Instance) Instance = this;
  }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace game
