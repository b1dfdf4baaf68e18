#pragma once
// The win and failure screens, each with its GameComplete: the car-unlock cards (one per
// car, partly and fully filled), the percentage, the calculation screen with the reward,
// the animated reward bar and its buttons, the coin burst, and the loading overlay both
// screens reload the gameplay scene through. Every element is named after the field that
// references it, so scripts and tests find it.
#include <string>

#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class GameComplete;
class GameManager;

class ResultScreensBuilder {
 public:
  /// The reward bar's multipliers as its needle sweeps right and back.
  static constexpr int kSegments[] = {2, 3, 4, 5, 4, 3, 2};
  /// Seconds the needle takes to cross the bar once.
  static constexpr float kSweepSeconds = 1.4f;

  /// Builds both screens and the loading overlay; sets the manager's GameCompleteScreen and GameFailScreen.
  static void Build(engine::Engine& engine, GameManager& manager, const CarCatalogue& cars);

 private:
  static engine::SceneObject& BuildScreen(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                                          bool win, const CarCatalogue& cars, engine::SceneObject& loading);
  static void BuildUnlockScreen(engine::Engine& engine, GameComplete& screen, const CarCatalogue& cars);
  static void BuildCards(engine::Engine& engine, GameComplete& screen, engine::SceneObject& panel, bool full,
                         const CarCatalogue& cars);
  static void BuildClaimButtons(engine::Engine& engine, GameComplete& screen, engine::SceneObject& panel);
  static void BuildCalculation(engine::Engine& engine, GameComplete& screen, bool win);
  static void BuildRewardBar(engine::Engine& engine, GameComplete& screen, engine::Transform& parent);
  static void BuildCoinBurst(engine::Engine& engine, GameComplete& screen, engine::SceneObject& counter);
  static engine::SceneObject& BuildLoading(engine::Engine& engine);
};

}  // namespace game
