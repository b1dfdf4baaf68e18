// What one placement request costs on the main thread. Banners: from the screen's call to
// the simulated network's view moved or replaced, with the ad event recorded. Rewarded and
// interstitial requests: the placement's own part (record, memory gate, routine, ad event)
// up to the adapter, which then has no network to ask, since a full-screen ad would hold the
// screen after the first iteration. A request happens at a tap or a screen change, so it
// must stay far below a frame.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/DeviceRamCheck.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AppMatrica.h"
#include "platform/ads/AdServices.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/SimulatedReportAnalytics.h"
#include "platform/device/MemoryInfo.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "platform/store/MemoryStore.h"

namespace {

class ServedConfig final : public platform::RemoteConfigClient {
 public:
  void FetchConfigs(const platform::ConfigAttributes&, const platform::ConfigAttributes&) override {}
  void Serve(const std::string& document) { Complete({{"RemoteJsonValues", document}}, platform::ConfigOrigin::Remote); }
};

class DiscardingSink final : public platform::AnalyticsSink {
 public:
  void Record(platform::AnalyticsRecord) override {}
};

class RoomyDevice final : public platform::MemoryInfo {
 public:
  std::optional<platform::MemoryReading> Read() const override { return platform::MemoryReading{4096, 1024}; }
};

// The splash scene's ad objects over the simulated networks, started and loaded.
class PlacementWorld {
 public:
  explicit PlacementWorld(bool networks) {
    engine::log::SetQuiet(true);
    engine.services.Provide<platform::RemoteConfigClient>(&config);
    engine.services.Provide<platform::PersistentStore>(&store);
    engine.services.Provide<platform::MemoryInfo>(&memory);
    if (networks) platform::ProvideAdServices(engine, 1, {});
    game::AppMatrica::Bind(&report);
    {
      engine::Engine::BuildScope scope(engine);
      engine.CreateObject("DeviceRamCheck").AddComponent<game::DeviceRamCheck>();
      auto& object = engine.CreateObject("RemoteValues");
      auto& admob = object.AddComponent<game::GoogleAdMobController>();
      auto& max = object.AddComponent<game::MaxMediationController>();
      remote = &object.AddComponent<game::RemoteValues>();
      remote->AdmobManager = &admob;
      remote->MAXManager = &max;
    }
    config.Serve(R"({"Banner":{"GamePlay_Banner":{"AdStatus":true,"AdType":"MAX","BannerPosition":"BottomCenter"},
                                "GameComplete_Banner":{"AdStatus":true,"AdType":"Admob","BannerPosition":"TopCenter"}},
                     "Rewarded":{"MissionComplete2xReward_Rewarded":{"AdStatus":true,"AdType":"MAX"}},
                     "Interstitial":{"GameOverScreen_Interstitial":{"AdStatus":true,"AdType":"MAX"}},
                     "Interstitial_LoadingPanel":{"ShowPanel":false}})");
    for (int i = 0; i < 600; ++i) engine.Tick(1.0 / 60.0);  // SDKs up, ads loaded
  }
  ~PlacementWorld() {
    game::AppMatrica::Bind(nullptr);
    engine::log::SetQuiet(false);
  }

  ServedConfig config;
  platform::MemoryStore store;
  RoomyDevice memory;
  DiscardingSink sink;
  platform::SimulatedReportAnalytics report{sink};
  engine::Engine engine;
  game::RemoteValues* remote = nullptr;
};

void BM_MediationBannerPlacement(benchmark::State& state) {
  PlacementWorld world(/*networks=*/true);
  for (auto _ : state) world.remote->Show_GamePlay_Banner_Ad();
}
BENCHMARK(BM_MediationBannerPlacement)->Unit(benchmark::kMicrosecond);

void BM_FirstNetworkBannerPlacement(benchmark::State& state) {
  PlacementWorld world(/*networks=*/true);
  for (auto _ : state) world.remote->Show_GameComplete_Banner_Ad();
}
BENCHMARK(BM_FirstNetworkBannerPlacement)->Unit(benchmark::kMicrosecond);

void BM_RewardedPlacementRequest(benchmark::State& state) {
  PlacementWorld world(/*networks=*/false);
  for (auto _ : state) world.remote->MissionComplete2xReward_Rewarded_Ad([] {});
}
BENCHMARK(BM_RewardedPlacementRequest)->Unit(benchmark::kMicrosecond);

// The request and the frame in which its wait ends and the network is asked.
void BM_InterstitialPlacementWithItsFrame(benchmark::State& state) {
  PlacementWorld world(/*networks=*/false);
  for (auto _ : state) {
    world.remote->GameOverStart_Interstitial_Ad();
    world.engine.Tick(1.0 / 60.0);
  }
}
BENCHMARK(BM_InterstitialPlacementWithItsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
