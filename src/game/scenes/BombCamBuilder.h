#pragma once
// The bomb's view on the race screen: a lens that only draws into a framed window in the
// upper right corner, and every player car's launcher pointed at it.
namespace engine {
class Engine;
}

namespace game {

class GameManager;

class BombCamBuilder {
 public:
  static void Build(engine::Engine& engine, GameManager& manager);
};

}  // namespace game
