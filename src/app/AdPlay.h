#pragma once
// A player's hands on the simulated ads, for scripts and the bot: watch the rewarded video
// that is up to its end, close a full-screen ad once it offers its close control, and the
// bomb button played as a player who watches its video.
#include <functional>

namespace platform {
class AdSimulation;
}
namespace game {
class GameManager;
}

namespace app {

class GameSession;

/// Advances the game by one frame.
using FrameStep = std::function<void()>;

/// The simulated phone of the session's ad SDKs, or null when the run has none.
platform::AdSimulation* AdPhone(GameSession& session);
/// Plays frames until the rewarded video up now has reached its end, closes it, and plays
/// one more frame so the game hears the network. False (nothing done) when no rewarded
/// video is up.
bool WatchRewardedVideo(GameSession& session, const FrameStep& step);
/// Plays frames until the full-screen ad up now offers its close control (a rewarded video
/// only at its end), taps it and plays one more frame. False when no full-screen ad is up.
bool CloseFullScreenAd(GameSession& session, const FrameStep& step);
/// Taps the bomb button and watches the video it asks for (the network's, or without ad
/// networks the held one). True when the video's reward threw the bomb.
bool ThrowBombWatchingVideo(GameSession& session, game::GameManager& mission, const FrameStep& step);

}  // namespace app
