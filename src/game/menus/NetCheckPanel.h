#pragma once
// On the no-internet panel: the game stands still while the panel is up, so a race is not
// lost behind it, and runs on when it goes.
#include "engine/core/Behaviour.h"

namespace game {

class NetCheckPanel : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
