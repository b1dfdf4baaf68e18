#pragma once
// Finding widgets the way scripts and tests name them: by their object's name.
//
//   if (Button* b = FindWidget<Button>(engine, "garageBtn")) b->Click();
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

/// The first component T on an object named `name` (or ending in the path "a/b"),
/// hidden objects included, so a script can tell "hidden" from "missing"; null if none.
template <class T>
T* FindWidget(const Engine& engine, std::string_view name) {
  for (SceneObject* object : engine.FindAll(name, true)) {
    if (T* widget = object->GetComponent<T>()) return widget;
  }
  return nullptr;
}

}  // namespace engine
