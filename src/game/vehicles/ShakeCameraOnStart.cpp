#include "game/vehicles/ShakeCameraOnStart.h"

#include "game/mission/GameManager.h"
#include "game/vehicles/CameraFollower.h"

namespace game {

void ShakeCameraOnStart::Start() {
  if (GameManager::instance && GameManager::instance->CamFollow) GameManager::instance->CamFollow->ShakeCamera();
}

}  // namespace game
