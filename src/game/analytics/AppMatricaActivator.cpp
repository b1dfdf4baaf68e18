#include "game/analytics/AppMatricaActivator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AppMatrica.h"

namespace game {

void AppMatricaActivator::Awake() {
  // A second activator (a scene loaded twice) leaves the first one's binding alone.
  if (AppMatrica::Bound()) return;
  auto* sdk = engine().services.Get<platform::ReportAnalyticsSdk>();
  if (!sdk) {
    engine::log::Warning("no report analytics SDK in this run; report events are dropped");
    return;
  }
  AppMatrica::Bind(sdk);
  bound_ = true;
}

void AppMatricaActivator::OnDestroy() {
  if (bound_) AppMatrica::Bind(nullptr);
  bound_ = false;
}

}  // namespace game
