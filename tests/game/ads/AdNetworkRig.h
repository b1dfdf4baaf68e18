#pragma once
// The two ad adapters beside RemoteValues over the simulated ad SDKs (the real ones of a
// desktop run) on one engine, with the adapters' log lines collected. Loads answer after
// 0.1 s unless a test sets other behaviour.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "platform/ads/AdServices.h"
#include "platform/device/Toast.h"
#include "platform/store/MemoryStore.h"

namespace adnet_test {

inline platform::AdSettings QuickSettings() {
  platform::AdSettings settings;
  platform::AdUnitBehaviour quick;
  quick.latency = 0.1;
  quick.latencyJitter = 0.0;
  for (auto format : {platform::AdFormat::Banner, platform::AdFormat::MediumRectangle, platform::AdFormat::Interstitial,
                      platform::AdFormat::Rewarded, platform::AdFormat::AppOpen}) {
    settings.firstNetwork.formats[format] = quick;
    settings.mediation.formats[format] = quick;
  }
  settings.initLatency = 0.05;
  settings.interstitialCloseAfter = 1.0;
  settings.rewardedLength = 2.0;
  return settings;
}

class AdNetworkRig {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit AdNetworkRig(platform::AdSettings settings = QuickSettings(), std::uint32_t seed = 1) {
    engine::log::SetQuiet(true);
    logId_ = engine::log::AddListener([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    engine.services.Provide<platform::PersistentStore>(&store);
    toast = &engine.services.Own(std::make_unique<platform::Toast>(engine));
    ads = &platform::ProvideAdServicesWith(engine, seed, std::move(settings));
    engine.scenes.RegisterBuilder("GamePlay", [](engine::Engine&) {});
    engine::Engine::BuildScope scope(engine);
    auto& object = engine.CreateObject("AppServices");
    admob = &object.AddComponent<game::GoogleAdMobController>();
    max = &object.AddComponent<game::MaxMediationController>();
    remote = &object.AddComponent<game::RemoteValues>();
    remote->AdmobManager = admob;
    remote->MAXManager = max;
    remote->ShowDebugLogs = true;
    admob->Admob_Banner_Ids = {"b1", "b2", "b3"};
    admob->Admob_SquareBanner_Ids = {"s1", "s2", "s3"};
    admob->Admob_Interstitial_Id = {"i1", "i2", "i3"};
    admob->Admob_Rewarded_Id = {"r1", "r2", "r3"};
    admob->Admob_AppOpen_Id = {"a1"};
  }
  ~AdNetworkRig() {
    engine::log::RemoveListener(logId_);
    engine::log::SetQuiet(false);
  }

  /// Plays `seconds` in 1/60 s frames (suspended frames count: the ads' clock runs).
  void Play(double seconds, double frame = kFrame) {
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) engine.Tick(frame);
  }
  /// Loads the gameplay scene anew at once: every object but the long-lived ad services goes.
  void ReloadScene() { engine.LoadSceneImmediate("GamePlay"); }
  /// Both SDKs initialised, the first loads answered and the mediation views created.
  void StartUp() { Play(2.5); }

  platform::AdScreen& Screen() { return ads->Simulation().Screen(); }
  /// The full-screen ad up now ("none" or "FORMAT NETWORK UNIT").
  std::string FullScreen() {
    const auto* up = Screen().Current();
    return up ? std::string(platform::AdFormatName(up->format)) + " " + up->network + " " + up->unit : "none";
  }
  /// Closes what is up once it offers its close control, then plays a frame for the events.
  void CloseWhenOffered() {
    for (int i = 0; i < 10000 && Screen().FullScreenUp() && !Screen().Close(); ++i) engine.Tick(kFrame);
    Play(0.05);
  }
  bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  void ClearLog() { lines.clear(); }

  std::vector<std::string> lines;
  platform::MemoryStore store;
  engine::Engine engine;
  platform::AdServices* ads = nullptr;
  platform::Toast* toast = nullptr;
  game::GoogleAdMobController* admob = nullptr;
  game::MaxMediationController* max = nullptr;
  game::RemoteValues* remote = nullptr;

 private:
  int logId_ = 0;
};

}  // namespace adnet_test
