// The mediation network's interstitial and rewarded ads: always one loading or loaded,
// retried after 2, 4, 8 ... 64 s when loads fail; when one is not ready the first network's
// stands in.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"

namespace game {
namespace {

using platform::MediationAdInfo;
using platform::MediationErrorInfo;

// Makes a std::string so that the name can be joined to a literal with +.
std::string CodeName(const MediationErrorInfo& error) { return std::string(platform::MediationErrorCodeName(error.Code)); }

// Leaves the clearing to GoogleAdMobController, which holds the ShowingAd flag; with no instance
// there is no flag to clear.
void ClearShowingAdSoon() {
  if (auto* admob = GoogleAdMobController::Instance) admob->ShowingAdStatus();
}

}  // namespace

// Handlers go in before the first LoadInterstitial, so its result cannot arrive unheard. From then
// on a failed load schedules the next attempt, and the end of a show asks for a new ad.
void MaxMediationController::InitializeInterstitialAds() {
  auto& events = sdk_->Events(platform::AdFormat::Interstitial);
  events.OnAdLoadedEvent = Guarded([this](const std::string&, const MediationAdInfo&) {
    PrintStatus("MAX Interstitial loaded");
    // Ends the failure streak, so the next failed load waits 2 s again instead of carrying on from
    // the old delay.
    interstitialRetryAttempt = 0;
  });
  events.OnAdLoadFailedEvent = Guarded([this](const std::string&, const MediationErrorInfo& error) {
    // Raised before the delay is worked out: the first failure makes it 1 and waits 2 s, the
    // second makes it 2 and waits 4 s.
    ++interstitialRetryAttempt;
    PrintStatus("MAX Interstitial failed to load with error code: " + CodeName(error));
    Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
  });
  SubscribeInterstitialShowEvents(events);
  LoadInterstitial();
}

// A show ends in either a display failure or a dismissal, and both clear the flag and load the
// next ad. Without that load no interstitial would be ready for the following request.
void MaxMediationController::SubscribeInterstitialShowEvents(platform::MediationAdEvents& events) {
  events.OnAdDisplayFailedEvent =
      Guarded([this](const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) {
        PrintStatus("MAX Interstitial failed to display with error code: " + CodeName(error));
        // Nothing came up: the flag the show set clears as after a close.
        ClearShowingAdSoon();
        LoadInterstitial();
      });
  events.OnAdHiddenEvent = Guarded([this](const std::string&, const MediationAdInfo&) {
    PrintStatus("MAX Interstitial dismissed");
    HideInterBreakPanel();
    ClearShowingAdSoon();
    LoadInterstitial();
  });
  events.OnAdRevenuePaidEvent = Guarded([this](const std::string&, const MediationAdInfo& info) {
    PrintStatus("MAX Interstitial revenue paid");
    // The break panel comes down here as well as on dismissal, so whichever event arrives first
    // removes it.
    HideInterBreakPanel();
    ReportRevenue(info);
  });
}

void MaxMediationController::LoadInterstitial() {
  if (sdk_) sdk_->LoadInterstitial(InterstitialAdUnitId);
}

// With the delay timer on, a call passes only if ShowAdNow or Direct_Interstitial_Call is set.
// Without RemoteValues, delayTimer is false and no gate applies, which also keeps the later uses
// of remote from touching a null pointer.
void MaxMediationController::ShowInterstitial() {
  auto* remote = RemoteValues::Instance;
  const bool delayTimer = remote && remote->LoadRemoteValues.DelayAds_Work.DelayTimer;
  if (delayTimer && !remote->ShowAdNow && !remote->Direct_Interstitial_Call) return;
  if (!AdsRemovedInStore()) {
    if (sdk_ && sdk_->IsInterstitialReady(InterstitialAdUnitId)) {
      // Raised before the show, so the flag is already up when the ad appears; the hidden and
      // display-failed handlers take it down.
      if (auto* admob = GoogleAdMobController::Instance) admob->ShowingAd = true;
      sdk_->ShowInterstitial(InterstitialAdUnitId);
    } else {
      if (auto* admob = GoogleAdMobController::Instance) admob->ShowInterstitialAd();
      PrintStatus("MAX Interstitial Ad not ready");
    }
  }
  // Spends the timer's permission and restarts the count from 0, so the next timed ad has to wait
  // again. This also happens when ads are removed and nothing was shown.
  if (delayTimer && remote->ShowAdNow) {
    remote->ShowAdNow = false;
    remote->currentTimeDelayAdTimer = 0;
    remote->Direct_Interstitial_Call = false;
  }
}

// Same load and retry loop as the interstitial, with its own counter, so failures of one format do
// not lengthen the other's wait.
void MaxMediationController::InitializeRewardedAds() {
  auto& events = sdk_->Events(platform::AdFormat::Rewarded);
  events.OnAdLoadedEvent = Guarded([this](const std::string&, const MediationAdInfo&) {
    PrintStatus("MAX Rewarded ad loaded");
    rewardedRetryAttempt = 0;
  });
  events.OnAdLoadFailedEvent = Guarded([this](const std::string&, const MediationErrorInfo& error) {
    ++rewardedRetryAttempt;
    PrintStatus("MAX Rewarded ad failed to load with error code: " + CodeName(error));
    Invoke("LoadRewardedAd", RetryDelay(rewardedRetryAttempt));
  });
  SubscribeRewardedShowEvents(events);
  LoadRewardedAd();
}

// Only the reward event pays. Dismissal leaves RewardedCallBack alone, so a reward reported after
// the ad has closed is still paid.
void MaxMediationController::SubscribeRewardedShowEvents(platform::MediationAdEvents& events) {
  events.OnAdDisplayFailedEvent =
      Guarded([this](const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) {
        PrintStatus("MAX Rewarded ad failed to display with error code: " + CodeName(error));
        ClearShowingAdSoon();
        LoadRewardedAd();
      });
  events.OnAdDisplayedEvent = Guarded([this](const std::string&, const MediationAdInfo&) { PrintStatus("MAX Rewarded ad displayed"); });
  events.OnAdClickedEvent = Guarded([this](const std::string&, const MediationAdInfo&) { PrintStatus("MAX Rewarded ad clicked"); });
  events.OnAdHiddenEvent = Guarded([this](const std::string&, const MediationAdInfo&) {
    PrintStatus("MAX Rewarded ad dismissed");
    ClearShowingAdSoon();
    LoadRewardedAd();
  });
  events.OnAdReceivedRewardEvent =
      Guarded([this](const std::string&, const platform::MediationReward&, const MediationAdInfo&) {
        PrintStatus("MAX Rewarded ad received reward");
        // Taken out before it runs: a repeated reward event pays nothing.
        AdReward earned = std::move(RewardedCallBack);
        // Cleared explicitly rather than relying on what the move leaves behind.
        RewardedCallBack = nullptr;
        // An empty reward is passed over silently; the log line is for a reward that was there but
        // whose Pay returned false.
        if (earned && !earned.Pay()) engine::log::Info("MAX: the rewarded screen is gone; reward skipped");
      });
  events.OnAdRevenuePaidEvent = Guarded([this](const std::string&, const MediationAdInfo& info) {
    PrintStatus("MAX Rewarded ad revenue paid");
    ReportRevenue(info);
  });
}

void MaxMediationController::LoadRewardedAd() {
  if (sdk_) sdk_->LoadRewardedAd(RewardedAdUnitId);
}

void MaxMediationController::ShowRewardedAd(AdReward callback) {
  // Replaces any reward still waiting from an earlier show, so an old one cannot be paid by this
  // video.
  RewardedCallBack = std::move(callback);
  const bool ready = sdk_ && sdk_->IsRewardedAdReady(RewardedAdUnitId);
  auto* admob = GoogleAdMobController::Instance;
  // Set for both paths, since either network may be about to cover the screen.
  if (admob) admob->ShowingAd = true;
  if (ready) {
    sdk_->ShowRewardedAd(RewardedAdUnitId);
    return;
  }
  // The first network pays this reward now; ours must not pay it a second time.
  AdReward fallback = std::move(RewardedCallBack);
  RewardedCallBack = nullptr;
  if (admob) admob->ShowRewardedAd(std::move(fallback));
  // Asks for a mediation ad again, so that a later request may find one ready.
  LoadRewardedAd();
  PrintStatus("MAX Rewarded ad not ready");
}

}  // namespace game
