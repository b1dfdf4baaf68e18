/*
 * Plays the life of the simulated banner views and full-screen ads after they are created. A
 * banner's LoadAd waits out the latency and calls Answer, which puts the view on the screen and
 * queues loaded, impression and paid events. A full-screen ad goes from Show to Present, which
 * hands the screen a set of callbacks and queues the opening events, while earned, click and close
 * follow from the screen. Events pass through the main-thread queue and are dropped if the handle
 * has been destroyed by then. Both classes use shared_from_this, so their objects must be owned by
 * a shared_ptr.
 */
#include "platform/ads/SimulatedFirstNetworkAds.h"

#include "platform/ads/SimulatedFirstNetwork.h"

namespace platform {
namespace {

// Posts one event of `handle`; it runs only if the handle still lives and has a handler then.
template <class Handle, class Member, class... Args>
void Raise(AdSimulation& sim, const std::shared_ptr<Handle>& handle, Member member, Args... args) {
  // The task holds the handle strongly, so the object outlives its handler even if that handler
  // releases the game's last reference. Arguments are copied into the task.
  sim.Post([handle, member, args...] {
    if (handle->IsGone()) return;
    const auto& handler = (*handle).*member;
    if (handler) handler(args...);
  });
}

// The amount is in millionths of the currency: 2500 micros in USD is 0.0025 dollars.
AdPaidValue PaidValue(const AdUnitBehaviour& behaviour) {
  return AdPaidValue{.valueMicros = behaviour.valueMicros, .currencyCode = behaviour.currency};
}

}  // namespace

SimulatedBannerView::SimulatedBannerView(AdSimulation& simulation, std::string unit, AdViewSize size,
                                         FirstNetworkAdPosition position)
    : sim_(simulation), unit_(std::move(unit)), size_(size), position_(position) {}

void SimulatedBannerView::LoadAd(const FirstNetworkAdRequest& request) {
  if (destroyed_) return;
  lastRequest_ = request;
  const auto& behaviour = sim_.Settings().firstNetwork.For(size_.kind == AdViewSize::Kind::MediumRectangle
                                                                ? AdFormat::MediumRectangle
                                                                : AdFormat::Banner);
  const auto outcome = sim_.DecideLoad(behaviour, unit_);
  // Numbers this load so that Answer can tell a stale one: if a second LoadAd raises loads_ to 2
  // before the first answers, the first arrives with load 1 and is ignored.
  const long load = ++loads_;
  // Held weakly, so a pending load doesn't keep a dropped view alive; if the view is gone when the
  // latency ends, nothing happens.
  std::weak_ptr<SimulatedBannerView> self = shared_from_this();
  sim_.After(sim_.Latency(behaviour), [self, outcome, load] {
    if (auto view = self.lock()) view->Answer(outcome, load);
  });
}

void SimulatedBannerView::Answer(AdSimulation::LoadOutcome outcome, long load) {
  // A newer load of the same view answers for it; a destroyed view answers nothing.
  if (destroyed_ || load != loads_) return;
  auto self = shared_from_this();
  if (outcome != AdSimulation::LoadOutcome::Fill) {
    Raise(sim_, self, &SimulatedBannerView::OnBannerAdLoadFailed, FirstNetworkFailure(outcome));
    return;
  }
  const AdFormat format = size_.kind == AdViewSize::Kind::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
  // A reload keeps the slot the view already has, so the screen gets one banner per view however
  // often it loads. A slot_ of 0 means none has been added.
  if (!slot_) {
    slot_ = sim_.Screen().AddBanner(AdBannerSlot{.network = SimulatedFirstNetwork::kNetworkName,
                                                 .format = format,
                                                 .unit = unit_,
                                                 .size = size_,
                                                 .anchor = AnchorOf(position_),
                                                 .visible = true});
    std::weak_ptr<SimulatedBannerView> weak = self;
    // The slot can outlive a view dropped without Destroy, so the tap locks the weak pointer
    // before touching any member; with the view gone, a tap does nothing.
    sim_.Screen().Banner(slot_)->onTap = [this, weak] {
      if (auto view = weak.lock()) {
        Raise(sim_, view, &SimulatedBannerView::OnAdClicked);
        sim_.OpenStorePage();
      }
    };
  }
  Raise(sim_, self, &SimulatedBannerView::OnBannerAdLoaded);
  // Each fill counts as a new impression and payment, reloads included, queued after the loaded
  // event.
  Raise(sim_, self, &SimulatedBannerView::OnAdImpressionRecorded);
  const auto& behaviour = sim_.Settings().firstNetwork.For(format);
  Raise(sim_, self, &SimulatedBannerView::OnAdPaid, PaidValue(behaviour));
  // With the chance of paidTwiceRate the same payment is reported again, so a listener that adds
  // up revenue can hear one impression twice.
  if (sim_.Chance(behaviour.paidTwiceRate)) Raise(sim_, self, &SimulatedBannerView::OnAdPaid, PaidValue(behaviour));
}

// Setting destroyed_ also silences events already queued, since Raise checks it when they run. A
// second call finds slot_ at 0 and removes nothing.
void SimulatedBannerView::Destroy() {
  destroyed_ = true;
  if (slot_) sim_.Screen().RemoveBanner(slot_);
  slot_ = 0;
}

SimulatedFullScreenAd::SimulatedFullScreenAd(AdSimulation& simulation, AdFormat format, std::string unit)
    : sim_(simulation), format_(format), unit_(std::move(unit)) {}

void SimulatedFullScreenAd::Show(std::function<void(const FirstNetworkReward&)> onUserEarnedReward) {
  auto self = shared_from_this();
  const auto& behaviour = sim_.Settings().firstNetwork.For(format_);
  if (!CanShowAd() || behaviour.FailsToDisplay(unit_) || sim_.Screen().FullScreenUp()) {
    // The message must be chosen before shown_ is set below, because CanShowAd turns false from
    // then on and a display failure would read as "already been shown".
    const AdFailure failure{.code = 1, .message = CanShowAd() ? "The ad could not be presented." : "The ad has already been shown."};
    // A failed attempt uses the ad up too, even when the cause was another ad on the screen; the
    // game has to load a new one. The reward callback is dropped unused.
    shown_ = true;
    Raise(sim_, self, &SimulatedFullScreenAd::OnAdFullScreenContentFailed, failure);
    return;
  }
  shown_ = true;
  Present(std::move(onUserEarnedReward));
}

void SimulatedFullScreenAd::Present(std::function<void(const FirstNetworkReward&)> onUserEarnedReward) {
  auto self = shared_from_this();
  FullScreenAdShow show{.network = SimulatedFirstNetwork::kNetworkName, .format = format_, .unit = unit_};
  // The screen's callbacks hold the ad strongly, so it lives as long as they do even if the game
  // lets go of its handle.
  show.onEarned = [this, self, reward = std::move(onUserEarnedReward)] {
    // The reward handler is an argument, not a member of the ad, so Raise can't deliver it; the
    // check for a destroyed ad is repeated here. The reward is the default one, 1 "coins".
    if (reward) sim_.Post([self, reward] { if (!self->IsGone()) reward(FirstNetworkReward{}); });
  };
  show.onClicked = [this, self] {
    Raise(sim_, self, &SimulatedFullScreenAd::OnAdClicked);
    sim_.OpenStorePage();
  };
  // The screen's flag is ignored: the closed event is raised whichever value it has.
  show.onClosed = [this, self](bool) { Raise(sim_, self, &SimulatedFullScreenAd::OnAdFullScreenContentClosed); };
  sim_.Screen().Present(std::move(show));
  Raise(sim_, self, &SimulatedFullScreenAd::OnAdFullScreenContentOpened);
  Raise(sim_, self, &SimulatedFullScreenAd::OnAdImpressionRecorded);
  RaisePaid();
}

// Reports one payment, or two when the paidTwiceRate chance comes up; both carry the same value.
void SimulatedFullScreenAd::RaisePaid() {
  auto self = shared_from_this();
  const auto& behaviour = sim_.Settings().firstNetwork.For(format_);
  Raise(sim_, self, &SimulatedFullScreenAd::OnAdPaid, PaidValue(behaviour));
  if (sim_.Chance(behaviour.paidTwiceRate)) Raise(sim_, self, &SimulatedFullScreenAd::OnAdPaid, PaidValue(behaviour));
}

}  // namespace platform
