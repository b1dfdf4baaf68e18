#include "game/analytics/AppMetricaActivator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AppMetrica.h"

namespace game {

void AppMetricaActivator::Awake() {
  // A second activator (a scene loaded twice) leaves the first one's binding alone.
  if (AppMetrica::Bound()) return;
  auto* sdk = engine().services.Get<platform::ReportAnalyticsSdk>();
  if (!sdk) {
    engine::log::Warning("no report analytics SDK in this run; report events are dropped");
    return;
  }
  AppMetrica::Bind(sdk);
  bound_ = true;
}

void AppMetricaActivator::OnDestroy() {
  if (bound_) AppMetrica::Bind(nullptr);
  bound_ = false;
}

}  // namespace game
