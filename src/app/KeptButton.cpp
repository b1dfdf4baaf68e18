#include "app/KeptButton.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace app {

engine::Button* KeptButton::Get(const engine::Engine& engine) {
  if (engine::Button* kept = button_.Get()) return kept;
  engine::SceneObject* object = engine.Find(path_);
  button_ = object ? object->GetComponent<engine::Button>() : nullptr;
  return button_.Get();
}

}  // namespace app
