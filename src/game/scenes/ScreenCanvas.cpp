/*
 * Makes a canvas through the engine's factory and turns on whole-reference fitting before
 * returning it; name and sorting order come from the caller.
 */
#include "game/scenes/ScreenCanvas.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace game {

engine::SceneObject& CreateScreenCanvas(engine::Engine& engine, std::string name, int sortingOrder) {
  engine::SceneObject& object = engine::CreateCanvas(engine, std::move(name), sortingOrder);
  object.GetComponent<engine::Canvas>()->fitWholeReference = true;
  return object;
}

}  // namespace game
