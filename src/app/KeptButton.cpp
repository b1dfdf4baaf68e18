#include "app/KeptButton.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace app {

engine::Button* KeptButton::Get(const engine::Engine& engine, const engine::EngineObject* scene) {
  if (engine::Button* kept = button_.Get()) return kept;
  if (scene && missedIn_.Get() == scene) return nullptr;
  engine::SceneObject* object = engine.Find(path_);
  button_ = object ? object->GetComponent<engine::Button>() : nullptr;
  missedIn_ = button_.Get() ? nullptr : scene;
  return button_.Get();
}

}  // namespace app
