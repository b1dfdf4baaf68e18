#pragma once
// The templates of everything a level's cars crash into: stacks and walls of boxes that
// come loose, loose blocks, animated barrier arms, kerbs, rolling drums, bottles, glass
// panes (still or swinging) with their flying shards, rag-doll figures, side barriers,
// sinking steps, hammers, presses, crushers, spinners, scrolling strips and far scenery. Each
// builds a subtree at the origin facing +z, sized for a road `roadHalfWidth` wide on
// each side of its centre; the level builder places it.
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"

namespace engine {
class Engine;
class SceneObject;
class Rigidbody;
}  // namespace engine

namespace game {

/// One placed obstacle as a level file gives it (see docs/playing.md).
struct ObstacleSpec {
  std::string type;
  engine::Vec3 at{0.f};
  float turn = 0.f;      ///< yaw in degrees
  int count = 1;         ///< boxes across, bottles in a row, steps in a series …
  float speed = 1.f;     ///< a hazard's pace, 1 = as authored
  float spacing = 5.f;   ///< metres between the pieces of a series; a timed hazard's seconds into its beat
};

class ObstacleFactory {
 public:
  /// Figures stand in a trigger reaching this far ahead of them, so a car frees the
  /// limbs before it touches them.
  static constexpr float kFigureTriggerAheadMetres = 1.2f;

  explicit ObstacleFactory(engine::Engine& engine);

  /// The obstacle of `spec.type` built at the origin, or null for an unknown type.
  engine::SceneObject* Build(const ObstacleSpec& spec, float roadHalfWidth);
  /// True when Build knows the type.
  static bool Knows(const std::string& type);

  /// A rag-doll figure: root → "figure" (trigger, RagdollAction, idle/victory animator) → limbs.
  engine::SceneObject& Figure();
  /// The template of Figure, for the end field's rows.
  engine::Prefab FigurePrefab();
  /// A stack of `columns` boxes wide that comes loose when a car enters it.
  engine::SceneObject& Crates(int columns);
  /// The props placed at the end of ordinary levels (tents, flags, barrels), hidden.
  engine::SceneObject& EndSceneProps();

 private:
  /// Builds one kind from its spec, the road's half width and the spec's pace (at least 0.1).
  using Builder = engine::SceneObject& (*)(ObstacleFactory&, const ObstacleSpec&, float roadHalfWidth, float speed);
  static const std::map<std::string, Builder>& Kinds();

  engine::SceneObject& Wall(int columns);
  engine::SceneObject& Block();
  engine::SceneObject& Gate(float halfWidth, float speed);
  engine::SceneObject& Kerb(float halfWidth);
  engine::SceneObject& Drum(float halfWidth, float speed, float offset);
  engine::SceneObject& Bottles(int count);
  engine::SceneObject& GlassPane(float halfWidth);
  engine::SceneObject& SwingingGlass(float speed);
  engine::SceneObject& SideBarrier();
  engine::SceneObject& Steps(float halfWidth, int count, float spacing);
  engine::SceneObject& Hammer(float speed);
  engine::SceneObject& Press(float halfWidth, float speed, float phase);
  engine::SceneObject& Spinner(float speed);
  engine::SceneObject& Crusher(float halfWidth, float speed, float phase);
  engine::SceneObject& Strip(bool water, float speed);
  engine::SceneObject& FarScenery(int count, float spacing);
  engine::Prefab ShardsPrefab();

  engine::SceneObject& Shape(const std::string& name, engine::SceneObject* parent, const engine::MeshPtr& mesh,
                             const std::string& look, const engine::Vec3& localPosition);
  engine::Rigidbody& Body(engine::SceneObject& object, float mass, bool kinematic);
  engine::MaterialPtr Look(const std::string& name);
  void Limb(engine::SceneObject& figure, const std::string& name, const engine::Vec3& joint, const engine::Vec3& size,
            float mass, engine::Rigidbody* torso, const std::string& look);

  engine::Engine& engine_;
  std::map<std::string, engine::MaterialPtr> looks_;
};

}  // namespace game
