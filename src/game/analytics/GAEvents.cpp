#include "game/analytics/GAEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/GameAnalytics.h"

namespace game {

void GAEvents::Awake() {
  // A second copy (a scene loaded twice) leaves the first one's binding alone.
  if (GameAnalytics::Bound()) return;
  auto* sdk = engine().services.Get<platform::GameAnalyticsSdk>();
  if (!sdk) {
    engine::log::Warning("no game-analytics SDK in this run; game-analytics events are dropped");
    return;
  }
  GameAnalytics::Bind(sdk);
  bound_ = true;
}

void GAEvents::Start() { GameAnalytics::Initialize(); }

void GAEvents::OnDestroy() {
  if (bound_) GameAnalytics::Bind(nullptr);
  bound_ = false;
}

void GAEvents::EventTest() { GameAnalytics::NewDesignEvent("GA Is Working Properly"); }

}  // namespace game
