#pragma once
// The gameplay scene with stored progress, driven through the menu controls as a player
// would tap them, with the menu videos held until a test grants their reward.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MenuAdServices.h"
#include "game/scenes/GamePlayHarness.h"

namespace game::test {

class MenuRig {
 public:
  /// The scene laid out from `stored` (store keys and values).
  explicit MenuRig(const std::map<std::string, int>& stored)
      : harness([&](platform::PersistentStore& store) {
          for (const auto& [key, value] : stored) store.SetInt(key, value);
        }) {
    // The videos wait for the test instead of going to the simulated networks.
    videos = &static_cast<HeldMenuVideos&>(
        harness.engine.services.Own<MenuAdServices>(std::make_unique<HeldMenuVideos>()));
  }

  engine::SceneObject& Object(const std::string& path) const {
    engine::SceneObject* found = harness.engine.Find(path, true);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  /// Taps the button at `path`, then lets one frame pass; false when it took no tap.
  bool Tap(const std::string& path) {
    auto* button = Object(path).GetComponent<engine::Button>();
    const bool took = button && Object(path).ActiveInHierarchy() && button->Click();
    harness.Run(GamePlayHarness::kFrame);
    return took;
  }
  std::string TextOf(const std::string& path) const { return Object(path).GetComponent<engine::Text>()->text; }
  bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
  int Stored(const std::string& key) const { return harness.store->GetInt(key); }

  GamePlayHarness harness;
  HeldMenuVideos* videos = nullptr;
};

}  // namespace game::test
