// What one adapter request costs on the main thread, over the simulated SDKs: the adapter's
// own work and the SDK call that queues the answer (the answers themselves come in later
// frames and are drained outside the timing).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "platform/ads/AdServices.h"
#include "platform/device/Toast.h"
#include "platform/store/MemoryStore.h"

namespace {

struct Adapters {
  Adapters() {
    engine::log::SetQuiet(true);
    engine.services.Provide<platform::PersistentStore>(&store);
    engine.services.Own(std::make_unique<platform::Toast>(engine));
    platform::ProvideAdServicesWith(engine, 1, platform::AdSettings{});
    engine::Engine::BuildScope scope(engine);
    auto& object = engine.CreateObject("AppServices");
    admob = &object.AddComponent<game::GoogleAdMobController>();
    max = &object.AddComponent<game::MaxMediationController>();
    remote = &object.AddComponent<game::RemoteValues>();
    remote->AdmobManager = admob;
    remote->MAXManager = max;
    remote->ShowDebugLogs = true;  // the log lines are part of the cost
    admob->Admob_Banner_Ids = {"b1", "b2", "b3"};
    admob->Admob_Interstitial_Id = {"i1", "i2", "i3"};
  }
  ~Adapters() { engine::log::SetQuiet(false); }
  /// Lets the queued answers in, as the next frames would.
  void Drain() {
    for (int i = 0; i < 40; ++i) engine.Tick(1.0 / 60.0);
  }

  platform::MemoryStore store;
  engine::Engine engine;
  game::GoogleAdMobController* admob = nullptr;
  game::MaxMediationController* max = nullptr;
  game::RemoteValues* remote = nullptr;
};

template <class Request>
void RunRequests(benchmark::State& state, Request request) {
  Adapters adapters;
  adapters.Drain();
  adapters.Drain();  // both SDKs started and the mediation views created
  int sinceDrain = 0;
  for (auto _ : state) {
    request(adapters);
    if (++sinceDrain == 32) {
      state.PauseTiming();
      adapters.Drain();
      sinceDrain = 0;
      state.ResumeTiming();
    }
  }
}

void BM_AdmobBannerRequest(benchmark::State& state) {
  RunRequests(state, [](Adapters& a) {
    a.admob->RequestBannerAd(platform::kStandardBanner, platform::FirstNetworkAdPosition::Bottom);
  });
}
BENCHMARK(BM_AdmobBannerRequest);

void BM_AdmobInterstitialLoad(benchmark::State& state) {
  RunRequests(state, [](Adapters& a) { a.admob->RequestAndLoadInterstitialAd(); });
}
BENCHMARK(BM_AdmobInterstitialLoad);

void BM_AdmobRewardedShowWithoutAnAd(benchmark::State& state) {
  // The notice path: toast, ShowingAd, a delayed clear and a reload.
  RunRequests(state, [](Adapters& a) {
    a.admob->rewardedAd = nullptr;
    a.admob->ShowRewardedAd([] {});
  });
}
BENCHMARK(BM_AdmobRewardedShowWithoutAnAd);

void BM_MaxBannerShowAndHide(benchmark::State& state) {
  RunRequests(state, [](Adapters& a) {
    a.max->Show_MAX_Banner(platform::ScreenAnchor::BottomCenter);
    a.max->Hide_MAX_Banner();
  });
}
BENCHMARK(BM_MaxBannerShowAndHide);

void BM_MaxInterstitialLoad(benchmark::State& state) {
  RunRequests(state, [](Adapters& a) { a.max->LoadInterstitial(); });
}
BENCHMARK(BM_MaxInterstitialLoad);

}  // namespace

BENCHMARK_MAIN();
