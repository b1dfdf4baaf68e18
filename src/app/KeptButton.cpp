/*
 * Both classes answer from weak handles first and search the engine only when those cannot answer.
 */
#include "app/KeptButton.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace app {

engine::Button* KeptButton::Get(const engine::Engine& engine, const engine::EngineObject* scene) {
  if (engine::Button* kept = button_.Get()) return kept;
  // A null scene never counts as a remembered miss, so the path is searched again on each such
  // call.
  if (scene && missedIn_.Get() == scene) return nullptr;
  engine::SceneObject* object = engine.Find(path_);
  button_ = object ? object->GetComponent<engine::Button>() : nullptr;
  missedIn_ = button_.Get() ? nullptr : scene;
  return button_.Get();
}

std::vector<engine::Button*> SceneButtons::Shown(const engine::Engine& engine, const engine::EngineObject* scene) {
  if (!scene || foundIn_.Get() != scene) {
    buttons_.clear();
    for (engine::SceneObject* object : engine.FindAll(name_, /*includeInactive=*/true)) {
      if (auto* button = object->GetComponent<engine::Button>()) buttons_.emplace_back(button);
    }
    foundIn_ = scene;
  }
  std::vector<engine::Button*> shown;
  for (const auto& kept : buttons_) {
    engine::Button* button = kept.Get();
    // Visibility is tested on every call, because the kept set also holds hidden buttons and ones
    // that may since have been destroyed.
    if (button && button->gameObject.ActiveInHierarchy() && !button->gameObject.IsDestroyQueued()) shown.push_back(button);
  }
  return shown;
}

}  // namespace app
