/*
 * Passes one shake request to the current mission, if there is one.
 */
#include "game/vehicles/ShakeCameraOnStart.h"

#include "game/vehicles/MissionContext.h"

namespace game {

void ShakeCameraOnStart::Start() {
  if (MissionContext* mission = MissionContext::Current()) mission->ShakeCamera();
}

}  // namespace game
