#include "app/AdPlay.h"

#include <cmath>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/GameManager.h"
#include "platform/ads/AdSimulation.h"

namespace app {
namespace {

// A close control that has not come up after this many seconds of waiting never will.
constexpr double kLongestWaitSeconds = 120.0;

// Plays frames while `waiting` holds, at most the longest wait; true when it stopped holding.
bool PlayWhile(GameSession& session, const FrameStep& step, const std::function<bool()>& waiting) {
  const long limit = static_cast<long>(std::ceil(kLongestWaitSeconds / session.Options().frameDt));
  for (long frame = 0; frame < limit && waiting(); ++frame) step();
  return !waiting();
}

}  // namespace

platform::AdSimulation* AdPhone(GameSession& session) {
  return session.Engine().services.Get<platform::AdSimulation>();
}

bool WatchRewardedVideo(GameSession& session, const FrameStep& step) {
  auto* phone = AdPhone(session);
  const auto* up = phone ? phone->Screen().Current() : nullptr;
  if (!up || up->format != platform::AdFormat::Rewarded) return false;
  return CloseFullScreenAd(session, step);
}

bool CloseFullScreenAd(GameSession& session, const FrameStep& step) {
  auto* phone = AdPhone(session);
  if (!phone || !phone->Screen().FullScreenUp()) return false;
  auto& screen = phone->Screen();
  if (!PlayWhile(session, step, [&] { return screen.FullScreenUp() && screen.SecondsUntilClosable() > 0.0; })) return false;
  screen.Close();
  step();
  return true;
}

bool ThrowBombWatchingVideo(GameSession& session, game::GameManager& mission, const FrameStep& step) {
  engine::WeakRef<engine::SceneObject> button = mission.hud.throughBombBtn;
  if (!game::TapBombButton(mission)) return false;
  if (!game::GrantBombVideoReward(session.Engine())) {
    // The network answers the show only at the next frame the game runs.
    if (!WatchRewardedVideo(session, step)) return false;
    step();
  }
  // The reward hides the button as it throws the bomb.
  return button && !button->ActiveSelf();
}

}  // namespace app
