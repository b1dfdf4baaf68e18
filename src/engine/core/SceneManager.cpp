/*
 * Stores scene builders by name and checks load requests against them; an accepted request is only
 * noted here, not carried out.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

void SceneManager::RegisterBuilder(std::string sceneName, Builder builder) {
  builders_[std::move(sceneName)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& sceneName) const { return builders_.count(sceneName) > 0; }

void SceneManager::LoadScene(const std::string& sceneName) {
  if (!HasScene(sceneName)) {
    log::Error("scene '" + sceneName + "' is not registered; load ignored");
    return;
  }
  // A second request before the switch replaces the first.
  pending_ = sceneName;
}

}  // namespace engine
