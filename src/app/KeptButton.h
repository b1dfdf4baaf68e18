#pragma once
// A button the bot presses every frame, found by path once and then kept by a weak handle:
// looking it up by path twice a frame cost the bot a twentieth of a headless run. A reload
// destroys the old button, and the next ask finds the new one. A button a scene does not
// have (the bonus banner on a plain mission) is not looked for again in that scene: the
// miss holds while the object that stands for the scene (its mission controller) lives.
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace app {

class KeptButton {
 public:
  explicit KeptButton(std::string path) : path_(std::move(path)) {}
  /// The button at the path (the kept one while it lives), or null when there is none;
  /// a miss is remembered while `scene` is the same living object.
  engine::Button* Get(const engine::Engine& engine, const engine::EngineObject* scene);

 private:
  std::string path_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<const engine::EngineObject> missedIn_;
};

// The buttons of one name in a scene, shown or not (the no-thanks buttons of both result
// screens), found once per scene and then kept the same way: the bot asked for them by name
// four times a second through every result screen, each time a search of every object of
// the scene. The result screens build all their buttons with the scene, so the set found
// once is the set there is.
class SceneButtons {
 public:
  explicit SceneButtons(std::string name) : name_(std::move(name)) {}
  /// The buttons called so that are shown now, in the scene's order; looked up afresh when
  /// `scene` (the object that stands for the scene, its mission controller) is another one.
  std::vector<engine::Button*> Shown(const engine::Engine& engine, const engine::EngineObject* scene);

 private:
  std::string name_;
  std::vector<engine::WeakRef<engine::Button>> buttons_;
  engine::WeakRef<const engine::EngineObject> foundIn_;
};

}  // namespace app
