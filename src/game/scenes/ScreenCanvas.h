#pragma once
// The canvas every screen of the game is laid out on. The screens are drawn for a 9:16
// phone; on a taller phone or a squarer tablet the whole of that layout is scaled to fit,
// so buttons side by side never grow into each other and only the free room changes.
#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

engine::SceneObject& CreateScreenCanvas(engine::Engine& engine, std::string name, int sortingOrder);

}  // namespace game
