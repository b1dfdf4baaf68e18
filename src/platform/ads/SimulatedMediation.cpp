/*
 * Plays the mediation SDK on the shared AdSimulation, with its state kept per pair of format and
 * unit. Banner and MREC views share one path: creating a view loads it, RefreshSlot matches the
 * screen to its loaded and shown flags, and a failed load is retried after a pause. Interstitial
 * and rewarded ads share another, from LoadFullScreen through AnswerFullScreen to ShowFullScreen,
 * and must be loaded again after each showing. Events are posted as tasks that refer to the
 * format's entry in events_ and read the handler when they run, so that entry must outlive the
 * queue.
 */
#include "platform/ads/SimulatedMediation.h"

#include "engine/core/Log.h"

namespace platform {
namespace {

// Anything but NoFill becomes a network error, an Empty outcome included, since this SDK's load
// event has no form for "neither ad nor error".
MediationErrorInfo FailureFor(AdSimulation::LoadOutcome outcome) {
  if (outcome == AdSimulation::LoadOutcome::NoFill) return {MediationErrorCode::NoFill, "No fill"};
  return {MediationErrorCode::NetworkError, "Network error"};
}

}  // namespace

std::string MediationFormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MediumRectangle: return "MREC";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  return "BANNER";
}

void SimulatedMediation::InitializeSdk() {
  sim_.After(sim_.Settings().initLatency, [this] {
    // Set before the callback is queued, so the flag is already true when the game hears of it.
    // The callback is read when the task runs, so one registered during the wait is still called.
    initialized_ = true;
    sim_.Post([this] {
      if (onInitialized_) onInitialized_();
    });
  });
}

void SimulatedMediation::ShowMediationDebugger() {
  engine::log::Info("ads: the mediation debugger lists one simulated network, " + std::string(kNetworkName));
}

// Reads the settings at the moment of the call; events carry this copy, so a later settings change
// doesn't alter one already queued.
MediationAdInfo SimulatedMediation::InfoFor(AdFormat format, const std::string& adUnitId) const {
  const auto& behaviour = sim_.Settings().mediation.For(format);
  return MediationAdInfo{.AdUnitIdentifier = adUnitId,
                         .AdFormat = MediationFormatText(format),
                         .NetworkName = behaviour.networkName,
                         .Revenue = behaviour.revenue};
}

int SimulatedMediation::LoadCount(AdFormat format) const {
  const auto it = loads_.find(format);
  // A format that has never been loaded has no entry and counts as 0; find leaves the map
  // unchanged, as a const method must.
  return it == loads_.end() ? 0 : it->second;
}

// Banner and MREC views ------------------------------------------------------------------

void SimulatedMediation::CreateBanner(const std::string& adUnitId, ScreenAnchor position) {
  CreateView(AdFormat::Banner, adUnitId, position);
}
void SimulatedMediation::UpdateBannerPosition(const std::string& adUnitId, ScreenAnchor position) {
  MoveView(AdFormat::Banner, adUnitId, position);
}
void SimulatedMediation::ShowBanner(const std::string& adUnitId) { ShowView(AdFormat::Banner, adUnitId, true); }
void SimulatedMediation::HideBanner(const std::string& adUnitId) { ShowView(AdFormat::Banner, adUnitId, false); }
void SimulatedMediation::CreateMRec(const std::string& adUnitId, ScreenAnchor position) {
  CreateView(AdFormat::MediumRectangle, adUnitId, position);
}
void SimulatedMediation::UpdateMRecPosition(const std::string& adUnitId, ScreenAnchor position) {
  MoveView(AdFormat::MediumRectangle, adUnitId, position);
}
void SimulatedMediation::ShowMRec(const std::string& adUnitId) { ShowView(AdFormat::MediumRectangle, adUnitId, true); }
void SimulatedMediation::HideMRec(const std::string& adUnitId) { ShowView(AdFormat::MediumRectangle, adUnitId, false); }

void SimulatedMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                 const std::string& value) {
  // A parameter for a unit without a view is dropped, not kept for later, so CreateBanner has to
  // come first. On a visible banner the change takes effect at once through RefreshSlot.
  if (View* view = FindView(AdFormat::Banner, adUnitId)) {
    view->extras[key] = value;
    RefreshSlot(*view, adUnitId);
  }
}

// An unknown unit and an unset key both give an empty string, so a caller can't tell the two
// apart.
std::string SimulatedMediation::BannerExtraParameter(const std::string& adUnitId, const std::string& key) const {
  const auto it = views_.find({AdFormat::Banner, adUnitId});
  if (it == views_.end()) return {};
  const auto extra = it->second.extras.find(key);
  return extra == it->second.extras.end() ? std::string() : extra->second;
}

// Returns null for an unknown unit and never adds an entry, which is why moving, showing or
// setting a parameter on a view that was not created does nothing.
SimulatedMediation::View* SimulatedMediation::FindView(AdFormat format, const std::string& adUnitId) {
  const auto it = views_.find({format, adUnitId});
  return it == views_.end() ? nullptr : &it->second;
}

void SimulatedMediation::CreateView(AdFormat format, const std::string& adUnitId, ScreenAnchor position) {
  // A repeated create changes nothing: the first anchor stays and no new load starts. Moving the
  // view takes MoveView.
  if (FindView(format, adUnitId)) return;  // one view per unit, as the SDK keeps it
  View& view = views_[{format, adUnitId}];
  view.format = format;
  view.anchor = position;
  LoadView(format, adUnitId);
}

// For a view that isn't visible only the anchor is recorded; RefreshSlot applies it when the view
// next appears.
void SimulatedMediation::MoveView(AdFormat format, const std::string& adUnitId, ScreenAnchor position) {
  if (View* view = FindView(format, adUnitId)) {
    view->anchor = position;
    RefreshSlot(*view, adUnitId);
  }
}

void SimulatedMediation::ShowView(AdFormat format, const std::string& adUnitId, bool shown) {
  View* view = FindView(format, adUnitId);
  if (!view) return;
  view->shown = shown;
  RefreshSlot(*view, adUnitId);
  // An impression is paid once per fill, when the view is first visible. Load, show, hide, show
  // pays once, at the first show; the next fill clears paidSinceLoad and can pay again.
  if (shown && view->loaded && !view->paidSinceLoad) PayView(*view, format, adUnitId);
}

void SimulatedMediation::LoadView(AdFormat format, const std::string& adUnitId) {
  View* view = FindView(format, adUnitId);
  if (!view) return;
  ++loads_[format];
  const auto& behaviour = sim_.Settings().mediation.For(format);
  const auto outcome = sim_.DecideLoad(behaviour, adUnitId);
  // The number ties the answer to this request; AnswerView acts only while it is still the view's
  // latest.
  const long load = ++view->load;
  // Captures the unit's name, not the View pointer, so the view is looked up afresh after the
  // wait.
  sim_.After(sim_.Latency(behaviour), [this, format, adUnitId, outcome, load] { AnswerView(format, adUnitId, outcome, load); });
}

void SimulatedMediation::AnswerView(AdFormat format, const std::string& adUnitId, AdSimulation::LoadOutcome outcome,
                                    long load) {
  View* view = FindView(format, adUnitId);
  if (!view || view->load != load) return;
  auto& events = events_[format];
  if (outcome != AdSimulation::LoadOutcome::Fill) {
    // A failed load also takes a visible banner off the screen: with loaded false, RefreshSlot
    // removes its slot until a later load fills.
    view->loaded = false;
    RefreshSlot(*view, adUnitId);
    sim_.Post([&events, adUnitId, error = FailureFor(outcome)] {
      if (events.OnAdLoadFailedEvent) events.OnAdLoadFailedEvent(adUnitId, error);
    });
    // The SDK keeps trying on its own; the adapter only hears the outcome.
    sim_.After(sim_.Settings().bannerRetrySeconds, [this, format, adUnitId] { LoadView(format, adUnitId); });
    return;
  }
  view->loaded = true;
  // Must be cleared before the check of shown below, so that this fill's payment is still open
  // whether the view is visible now or shown later.
  view->paidSinceLoad = false;
  RefreshSlot(*view, adUnitId);
  sim_.Post([&events, adUnitId, info = InfoFor(format, adUnitId)] {
    if (events.OnAdLoadedEvent) events.OnAdLoadedEvent(adUnitId, info);
  });
  // A fill that arrives while the view is hidden isn't paid here; ShowView pays it when the view
  // appears.
  if (view->shown) PayView(*view, format, adUnitId);
}

void SimulatedMediation::PayView(View& view, AdFormat format, const std::string& adUnitId) {
  // Marked at once, not when the queued event runs, so hiding and showing again in between can't
  // queue a second payment.
  view.paidSinceLoad = true;
  PostRevenuePaid(format, adUnitId);
}

// Used by views and full-screen ads alike. The format's own handler runs first, then the
// impression listener with the same info, both in one task.
void SimulatedMediation::PostRevenuePaid(AdFormat format, const std::string& adUnitId) {
  auto& events = events_[format];
  sim_.Post([this, &events, adUnitId, info = InfoFor(format, adUnitId)] {
    if (events.OnAdRevenuePaidEvent) events.OnAdRevenuePaidEvent(adUnitId, info);
    if (impressionListener_) impressionListener_(info);
  });
}

// Keeps one rule: a view holds a screen slot exactly while it is loaded and shown. It must be
// called after each change to the flags, the anchor or the extras, or the screen keeps the old
// state.
void SimulatedMediation::RefreshSlot(View& view, const std::string& adUnitId) {
  const bool visible = view.loaded && view.shown;
  if (!visible) {
    if (view.slot) sim_.Screen().RemoveBanner(view.slot);
    // The id is forgotten with the slot, so the next time the view is visible a new slot is added.
    view.slot = 0;
    return;
  }
  // Only the exact text "true" selects the adaptive size; "True" or "1" leaves the 320x50 banner.
  // The lookup adds an empty entry when the key is missing, which still reads back as an empty
  // string.
  const bool adaptive = view.format == AdFormat::Banner && view.extras["adaptive_banner"] == "true";
  const AdViewSize size = view.format == AdFormat::MediumRectangle ? kMediumRectangle
                          : adaptive                               ? kAnchoredAdaptiveBanner
                                                                   : kStandardBanner;
  AdBannerSlot* slot = view.slot ? sim_.Screen().Banner(view.slot) : nullptr;
  // Covers both a view without a slot and an id for which the screen returns none; either way a
  // fresh slot and tap handler are made.
  if (!slot) {
    view.slot = sim_.Screen().AddBanner(AdBannerSlot{.network = kNetworkName, .format = view.format, .unit = adUnitId});
    slot = sim_.Screen().Banner(view.slot);
    const AdFormat format = view.format;
    // The tap handler copies the format and unit, so it doesn't depend on the View reference,
    // which is only valid during this call.
    slot->onTap = [this, format, adUnitId] {
      auto& events = events_[format];
      sim_.Post([&events, adUnitId, info = InfoFor(format, adUnitId)] {
        if (events.OnAdClickedEvent) events.OnAdClickedEvent(adUnitId, info);
      });
      sim_.OpenStorePage();
    };
  }
  // Set on new and existing slots alike; this is how a move or a changed extra reaches a banner
  // that is already up.
  slot->size = size;
  slot->anchor = view.anchor;
  slot->visible = true;
}

// Interstitial and rewarded ads ----------------------------------------------------------

void SimulatedMediation::LoadFullScreen(AdFormat format, const std::string& adUnitId) {
  FullScreenUnit& unit = fullScreen_[{format, adUnitId}];
  // A repeated request is dropped without any event, so a caller must not wait for a second
  // answer. It isn't counted in loads_ either.
  if (unit.loading || unit.ready) return;  // the SDK keeps one ad per unit
  unit.loading = true;
  ++loads_[format];
  const auto& behaviour = sim_.Settings().mediation.For(format);
  const auto outcome = sim_.DecideLoad(behaviour, adUnitId);
  sim_.After(sim_.Latency(behaviour), [this, format, adUnitId, outcome] { AnswerFullScreen(format, adUnitId, outcome); });
}

void SimulatedMediation::AnswerFullScreen(AdFormat format, const std::string& adUnitId, AdSimulation::LoadOutcome outcome) {
  FullScreenUnit& unit = fullScreen_[{format, adUnitId}];
  // Cleared before the event is queued, so a handler that reacts to a failure by loading again
  // isn't turned away by the check in LoadFullScreen.
  unit.loading = false;
  unit.ready = outcome == AdSimulation::LoadOutcome::Fill;
  auto& events = events_[format];
  if (unit.ready) {
    sim_.Post([&events, adUnitId, info = InfoFor(format, adUnitId)] {
      if (events.OnAdLoadedEvent) events.OnAdLoadedEvent(adUnitId, info);
    });
  } else {
    sim_.Post([&events, adUnitId, error = FailureFor(outcome)] {
      if (events.OnAdLoadFailedEvent) events.OnAdLoadFailedEvent(adUnitId, error);
    });
  }
}

bool SimulatedMediation::Ready(AdFormat format, const std::string& adUnitId) const {
  const auto it = fullScreen_.find({format, adUnitId});
  // A loaded ad also reads as not ready while any full-screen ad is up, so ShowFullScreen looks at
  // unit.ready itself to tell the two cases apart.
  return it != fullScreen_.end() && it->second.ready && !sim_.Screen().FullScreenUp();
}

void SimulatedMediation::ShowFullScreen(AdFormat format, const std::string& adUnitId) {
  auto& events = events_[format];
  // Taken once, so the displayed, clicked, reward, hidden and failed events of this showing agree;
  // the paid event builds its own copy.
  const MediationAdInfo info = InfoFor(format, adUnitId);
  const auto& behaviour = sim_.Settings().mediation.For(format);
  FullScreenUnit& unit = fullScreen_[{format, adUnitId}];
  if (!Ready(format, adUnitId) || behaviour.FailsToDisplay(adUnitId)) {
    // The tests go from the unit to the screen: no loaded ad gives FullscreenAdNotReady, a loaded
    // one behind another ad gives FullscreenAdAlreadyShowing, and what remains is a unit set to
    // fail, AdDisplayFailed.
    const MediationErrorInfo error = !unit.ready ? MediationErrorInfo{MediationErrorCode::FullscreenAdNotReady, "Not ready"}
                                     : sim_.Screen().FullScreenUp()
                                         ? MediationErrorInfo{MediationErrorCode::FullscreenAdAlreadyShowing, "Showing"}
                                         : MediationErrorInfo{MediationErrorCode::AdDisplayFailed, "Display failed"};
    // Only an ad blocked by another one stays loaded for a later try. After AdDisplayFailed it is
    // used up, and the unit needs a new load before it can show.
    unit.ready = unit.ready && error.Code == MediationErrorCode::FullscreenAdAlreadyShowing;
    sim_.Post([&events, adUnitId, error, info] {
      if (events.OnAdDisplayFailedEvent) events.OnAdDisplayFailedEvent(adUnitId, error, info);
    });
    return;
  }
  // Cleared before the ad goes up, so the game can already load the unit's next ad while this one
  // is on screen; left true, LoadFullScreen would ignore that request.
  unit.ready = false;
  FullScreenAdShow show{.network = kNetworkName, .format = format, .unit = adUnitId};
  // Set for both formats; whether an ad earns anything is up to the screen that calls this. The
  // reward is the default, 1 "coins".
  show.onEarned = [this, &events, adUnitId, info] {
    sim_.Post([&events, adUnitId, info] {
      if (events.OnAdReceivedRewardEvent) events.OnAdReceivedRewardEvent(adUnitId, MediationReward{}, info);
    });
  };
  show.onClicked = [this, &events, adUnitId, info] {
    sim_.Post([&events, adUnitId, info] {
      if (events.OnAdClickedEvent) events.OnAdClickedEvent(adUnitId, info);
    });
    sim_.OpenStorePage();
  };
  show.onClosed = [this, &events, adUnitId, info](bool) {
    sim_.Post([&events, adUnitId, info] {
      if (events.OnAdHiddenEvent) events.OnAdHiddenEvent(adUnitId, info);
    });
  };
  // The callbacks are filled in first because the show is moved to the screen here and can't be
  // changed from this method afterwards.
  sim_.Screen().Present(std::move(show));
  sim_.Post([&events, adUnitId, info] {
    if (events.OnAdDisplayedEvent) events.OnAdDisplayedEvent(adUnitId, info);
  });
  // When the paidTwiceRate chance comes up, two separate tasks are queued, so the revenue handler
  // and the impression listener each hear the same payment twice.
  const int payments = sim_.Chance(behaviour.paidTwiceRate) ? 2 : 1;
  for (int i = 0; i < payments; ++i) PostRevenuePaid(format, adUnitId);
}

}  // namespace platform
