#pragma once
// The phone around the simulated ad SDKs: their own clock (advanced every frame, also while
// a full-screen ad holds the screen and the game is paused), the answers they owe at later
// times, a seeded generator that decides fills and latencies (so a seeded headless run
// replays exactly), the screen they draw on, and the app's foreground/background state.
// Events to the game never run inside the SDK call that caused them: they are posted to
// the engine's main-thread queue.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "engine/core/ServiceClock.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/LocalClock.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

class AdSimulation {
 public:
  enum class LoadOutcome { Fill, NoFill, Error, Empty };

  AdSimulation(engine::MainThreadQueue& mainThread, std::uint32_t seed, AdSettings settings);

  /// One frame of `seconds` on the SDKs' clock: the full-screen ad's clock, then every
  /// answer whose time has come, in the order they were promised.
  void Advance(double seconds);
  /// Seconds on the SDKs' clock since start.
  double Now() const { return clock_.Now(); }
  /// Runs `work` once `seconds` have passed on the SDKs' clock (at the earliest the next frame).
  void After(double seconds, std::function<void()> work);
  /// Hands `event` to the game: it runs on the main thread at the next frame the game runs.
  void Post(std::function<void()> event);

  /// Decides how a load of `unit` answers: listed units as listed, others by the fill rate.
  LoadOutcome DecideLoad(const AdUnitBehaviour& behaviour, const std::string& unit);
  /// A latency for one answer.
  double Latency(const AdUnitBehaviour& behaviour);
  /// True with probability `p`.
  bool Chance(double p);

  const AdSettings& Settings() const { return settings_; }
  AdScreen& Screen() { return screen_; }
  const AdScreen& Screen() const { return screen_; }
  SystemLocalClock& Clock() { return localClock_; }

  /// The player leaves the app (home button, a store page); listeners hear it through the queue.
  void LeaveApp();
  /// The player comes back; nothing happens when the app is already in front.
  void ReturnToApp();
  bool InBackground() const { return background_; }
  /// A tapped ad opened its store page: the app goes to the background and the player
  /// comes back after the settings' store-page time.
  void OpenStorePage();
  int AddAppStateListener(std::function<void(AppState)> listener);
  void RemoveAppStateListener(int id);

  /// The game's screen is held by something else: a full-screen ad, or the app is away.
  bool CoversGame() const { return background_ || screen_.FullScreenUp(); }

 private:
  void Notify(AppState state);

  engine::MainThreadQueue& mainThread_;
  AdSettings settings_;
  std::mt19937 random_;
  AdScreen screen_;
  SystemLocalClock localClock_;
  // The SDKs' own clock: it keeps running while the game is suspended, unlike the
  // engine's service clock, as a phone's ad SDK keeps running over a paused app.
  engine::ServiceClock clock_;
  std::map<int, std::function<void(AppState)>> appStateListeners_;
  int nextListener_ = 1;
  bool background_ = false;
};

}  // namespace platform
