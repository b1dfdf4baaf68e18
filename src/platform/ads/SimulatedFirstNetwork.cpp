/*
 * Answers the game's SDK calls from the settings of the shared AdSimulation instead of a real
 * network. The three full-screen loads run through LoadFullScreen, which decides the outcome at
 * once, waits out the latency and then posts the completion. Banners take another path:
 * CreateBannerView only builds the view, and the view's own LoadAd does the loading. Callbacks go
 * through the simulation's Post, so none runs inside the call that asked for it.
 */
#include "platform/ads/SimulatedFirstNetwork.h"

#include "engine/core/Log.h"
#include "platform/ads/SimulatedFirstNetworkAds.h"

namespace platform {

// An Empty outcome also maps to code 0. LoadFullScreen reports Empty as a null ad and null error
// before it gets here, but a banner view passes in every outcome other than Fill.
AdFailure FirstNetworkFailure(AdSimulation::LoadOutcome outcome) {
  if (outcome == AdSimulation::LoadOutcome::NoFill) return {.code = 3, .message = "No fill."};
  return {.code = 0, .message = "Internal error."};
}

void SimulatedFirstNetwork::Initialize(std::function<void(const FirstNetworkInitStatus&)> done) {
  sim_.After(sim_.Settings().initLatency, [this, done = std::move(done)] {
    if (done) sim_.Post([done] { done(FirstNetworkInitStatus{}); });
  });
}

int SimulatedFirstNetwork::AddAppStateListener(std::function<void(AppState)> listener) {
  return sim_.AddAppStateListener(std::move(listener));
}

void SimulatedFirstNetwork::RemoveAppStateListener(int id) { sim_.RemoveAppStateListener(id); }

void SimulatedFirstNetwork::ExecuteInUpdate(std::function<void()> task) { sim_.Post(std::move(task)); }

std::shared_ptr<FirstNetworkBannerView> SimulatedFirstNetwork::CreateBannerView(const std::string& adUnitId,
                                                                                const AdViewSize& size,
                                                                                FirstNetworkAdPosition position) {
  const AdFormat format = size.kind == AdViewSize::Kind::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
  // The enum value is the index, so lastUnit_ needs one entry for each AdFormat; a sixth format
  // would need a longer array.
  lastUnit_[static_cast<int>(format)] = adUnitId;
  // Creating the view is what counts as its load here; LoadAd on the view keeps a separate counter
  // and leaves this one and lastRequest_ alone.
  ++loads_;
  return std::make_shared<SimulatedBannerView>(sim_, adUnitId, size, position);
}

void SimulatedFirstNetwork::LoadInterstitialAd(const std::string& adUnitId, const FirstNetworkAdRequest& request,
                                               FirstNetworkLoadDone done) {
  LoadFullScreen(AdFormat::Interstitial, adUnitId, request, std::move(done));
}

void SimulatedFirstNetwork::LoadRewardedAd(const std::string& adUnitId, const FirstNetworkAdRequest& request,
                                           FirstNetworkLoadDone done) {
  LoadFullScreen(AdFormat::Rewarded, adUnitId, request, std::move(done));
}

void SimulatedFirstNetwork::LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation,
                                          const FirstNetworkAdRequest& request, FirstNetworkLoadDone done) {
  LoadFullScreen(AdFormat::AppOpen, adUnitId, request, std::move(done));
}

void SimulatedFirstNetwork::LoadFullScreen(AdFormat format, const std::string& adUnitId,
                                           const FirstNetworkAdRequest& request, FirstNetworkLoadDone done) {
  lastRequest_ = request;
  lastUnit_[static_cast<int>(format)] = adUnitId;
  ++loads_;
  const auto& behaviour = sim_.Settings().firstNetwork.For(format);
  // Drawn before the wait and captured by value, so settings changed during the latency don't
  // alter a load already under way.
  const auto outcome = sim_.DecideLoad(behaviour, adUnitId);
  sim_.After(sim_.Latency(behaviour), [this, format, adUnitId, outcome, done = std::move(done)] {
    if (!done) return;
    if (outcome == AdSimulation::LoadOutcome::Fill) {
      auto ad = std::make_shared<SimulatedFullScreenAd>(sim_, format, adUnitId);
      // The queued task shares ownership of the ad, which keeps it alive until the completion has
      // had its chance to store the handle.
      sim_.Post([done, ad] { done(ad, nullptr); });
    } else if (outcome == AdSimulation::LoadOutcome::Empty) {
      sim_.Post([done] { done(nullptr, nullptr); });
    } else {
      // The failure lives inside the queued task, so the pointer is good only while the completion
      // runs; a receiver that wants it later must copy it.
      sim_.Post([done, failure = FirstNetworkFailure(outcome)] { done(nullptr, &failure); });
    }
  });
}

void SimulatedFirstNetwork::OpenAdInspector(std::function<void(const AdFailure*)> done) {
  engine::log::Info("ads: the first network's ad inspector has nothing to inspect in a simulated run");
  if (done) sim_.Post([done] { done(nullptr); });
}

}  // namespace platform
