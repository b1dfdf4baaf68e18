#pragma once
// The end of every level: the finish line across the road, the ten finish steps beyond it
// (hidden until the line is crossed) with a flag beside each, and, once for the scene, the
// finish marker carrying the celebration effect.
#include "game/scenes/LevelContent.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class GameManager;
class LevelsData;

class FinishLineBuilder {
 public:
  static constexpr int kStepCount = 10;
  /// Metres from the finish line to the first step, and between steps.
  static constexpr float kFirstStepAhead = 12.f;
  static constexpr float kStepSpacing = 6.f;

  /// Adds the finish line, the steps and their flags under `level`'s object.
  static void BuildForLevel(engine::Engine& engine, LevelsData& level, const LevelSpec& spec);
  /// The finish marker with the celebration effect; sets the manager's FinishPoint and endPointParticles.
  static void BuildFinishMarker(engine::Engine& engine, GameManager& manager);

 private:
  static void BuildLine(engine::Engine& engine, engine::SceneObject& level, const LevelSpec& spec);
  static void BuildSteps(engine::Engine& engine, engine::SceneObject& level, const LevelSpec& spec);
};

}  // namespace game
