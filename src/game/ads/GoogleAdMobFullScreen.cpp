// The first network's interstitial and rewarded ads: one of each kept loaded, shown on
// request, reloaded when closed. The rewarded ad pays its reward when the network says the
// video was earned, at most once per show; its paid event is revenue only.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdWaterfall.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/InterstitialAdHandler.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/GameAnalytics.h"
#include "platform/device/Toast.h"

namespace game {
namespace {

using platform::AdAction;

constexpr const char* kNoAdNotice = "No Ad Availble!";

void InterstitialEvent(AdAction action) {
  GameAnalytics::NewAdEvent(action, platform::AdType::Interstitial, "Admob", "Interstitial");
}

void RewardedEvent(AdAction action) {
  GameAnalytics::NewAdEvent(action, platform::AdType::RewardedVideo, "Admob", "Rewarded");
}

// Until a RemoteValues object exists this answers false, so loads made that early take their unit
// from the waterfall lists.
bool TestAds() { return RemoteValues::Instance && RemoteValues::Instance->TestAds; }

// Without a toast service the notice is dropped and the caller carries on as usual.
void ShowNoAdNotice(engine::Engine& engine) {
  if (auto* toast = engine.services.Get<platform::Toast>()) toast->Show(kNoAdNotice);
}

}  // namespace

// Starts one load for the current waterfall entry. The answer arrives in OnInterstitialLoaded,
// which calls back here after a failure until the list runs out. Without an SDK only the log line
// is written: no answer follows and the index stays where it is.
void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  const std::string n = std::to_string(currentInterstitialId);
  PrintStatus("Requesting Admob Interstitial ad = " + n);
  if (!sdk_) return;
  const std::string unit = TestAds() ? kTestInterstitialUnit : WaterfallEntry(Admob_Interstitial_Id, currentInterstitialId);
  // The handle stays set after this until a successful load replaces it, so a non-null
  // interstitialAd does not prove there is an ad to show; ShowInterstitialAd asks CanShowAd as
  // well.
  if (interstitialAd) interstitialAd->Destroy();
  sdk_->LoadInterstitialAd(unit, CreateAdRequest(), Guarded([this](FullScreenAd ad, const platform::AdFailure* error) {
                             OnInterstitialLoaded(std::move(ad), error);
                           }));
}

void GoogleAdMobController::OnInterstitialLoaded(FullScreenAd ad, const platform::AdFailure* error) {
  // Taken before the index moves, so the messages below name the entry that was tried.
  const std::string n = std::to_string(currentInterstitialId);
  if (error || !ad) {
    PrintStatus("Admob Interstitial ad " + n + " failed to load with error: " + (error ? error->message : ""));
    InterstitialEvent(AdAction::FailedShow);
    // The index stays on the last entry: later loads try only that one.
    if (currentInterstitialId >= static_cast<int>(Admob_Interstitial_Id.size()) - 1) {
      PrintStatus("Failed to load all Admob Interstitials.");
      return;
    }
    PrintStatus("Failed To load Admob Interstitial = " + n);
    // The step comes before the request because the request picks its unit by this index. With
    // three entries, a failure at 0 tries 1, a failure at 1 tries 2, and a failure at 2 has
    // already returned above.
    ++currentInterstitialId;
    PrintStatus("Now Calling Admob Interstitial = " + std::to_string(currentInterstitialId));
    RequestAndLoadInterstitialAd();
    return;
  }
  PrintStatus("Admob Interstitial ad " + n + " loaded.");
  InterstitialEvent(AdAction::Loaded);
  // `ad` is moved from here, so the handlers are attached through the member. They belong to this
  // one ad, which is why each successful load subscribes again.
  interstitialAd = std::move(ad);
  SubscribeInterstitialEvents(*interstitialAd);
}

void GoogleAdMobController::SubscribeInterstitialEvents(platform::FirstNetworkFullScreenAd& ad) {
  // A function instead of a ready string, so the index is read when the event fires, not when the
  // handlers are attached.
  auto n = [this] { return std::to_string(currentInterstitialId); };
  ad.OnAdFullScreenContentOpened = Guarded([this, n] {
    InterstitialEvent(AdAction::Clicked);
    PrintStatus("Admob Interstitial ad " + n() + " opening.");
    ShowingAd = true;
  });
  ad.OnAdFullScreenContentClosed = Guarded([this, n] {
    PrintStatus("Admob Interstitial ad " + n() + " closed.");
    if (auto* handler = InterstitialAdHandler::Instance; handler && handler->InterBreakPanel) {
      handler->InterBreakPanel->SetActive(false);
    }
    RequestAndLoadInterstitialAd();
    // The flag outlives the close by a second, so a return to the app that comes with the close
    // does not open an app-open ad on top.
    ShowingAdStatus();
  });
  ad.OnAdImpressionRecorded = Guarded([this, n] { PrintStatus("Admob Interstitial ad " + n() + " recorded an impression."); });
  ad.OnAdClicked = Guarded([this, n] {
    InterstitialEvent(AdAction::Clicked);
    PrintStatus("Admob Interstitial ad " + n() + " recorded a click.");
  });
  ad.OnAdFullScreenContentFailed = Guarded([this](const platform::AdFailure& error) {
    PrintStatus("Interstitial ad failed to show with error: " + error.message);
    // Nothing is up after all: the flag set by the show must not outlive it.
    ShowingAdStatus();
  });
  ad.OnAdPaid = Guarded([this](const platform::AdPaidValue& value) { ReportPaid("Interstitial ad received a paid event.", value); });
}

// A closed delay gate ends the call before anything else: no ad, no notice, no reload. A missing
// RemoteValues counts as ads not purchased.
void GoogleAdMobController::ShowInterstitialAd() {
  if (DelayGateCloses()) return;
  if (!(RemoteValues::Instance && RemoteValues::Instance->AdsPurchased)) {
    if (interstitialAd && interstitialAd->CanShowAd()) {
      InterstitialEvent(AdAction::Show);
      interstitialAd->Show();
      ShowingAd = true;
    } else {
      ShowNoAdNotice(engine());
      PrintStatus("Admob Interstitial ad is not ready yet.");
      ShowingAd = true;
      // No ad came up, so the flag clears as after a close, or no app-open ad would ever
      // follow a return to the app again.
      ShowingAdStatus();
      // The retry starts from the current index, so a waterfall that ended on its last entry asks
      // for that entry again.
      RequestAndLoadInterstitialAd();
    }
  }
  // Reached after a show, after the notice and when ads were purchased; only a call the gate
  // refused leaves the gate as it was.
  ResetDelayGate();
}

void GoogleAdMobController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
  PrintStatus("Requesting Admob Rewarded ad " + std::to_string(currentRewardedId));
  if (!sdk_) return;
  const std::string unit = TestAds() ? kTestRewardedUnit : WaterfallEntry(Admob_Rewarded_Id, currentRewardedId);
  sdk_->LoadRewardedAd(unit, CreateAdRequest(), Guarded([this](FullScreenAd ad, const platform::AdFailure* error) {
                         OnRewardedLoaded(std::move(ad), error);
                       }));
}

void GoogleAdMobController::OnRewardedLoaded(FullScreenAd ad, const platform::AdFailure* error) {
  const std::string n = std::to_string(currentRewardedId);
  // The size is cast to int before the subtraction so that an empty list gives -1 and index 0
  // already counts as last. With three entries the last index is 2.
  const bool last = currentRewardedId >= static_cast<int>(Admob_Rewarded_Id.size()) - 1;
  if (error || !ad) {
    RewardedEvent(AdAction::FailedShow);
    PrintStatus(error ? "Admob Rewarded ad " + n + " failed to load with error: " + error->message
                      : "Admob Rewarded ad " + n + " failed to load");
    ShowingAdStatus();
    if (!last) {
      AdvanceRewardedWaterfall();
      return;
    }
    // An error starts the list over; an empty answer leaves the index on the last entry.
    if (error) currentRewardedId = 0;
    // Nothing is requested at this point; the next load waits for another call of
    // RequestAndLoadRewardedAd, such as a show that finds no ad.
    PrintStatus("Failed to load all Admob Rewarded.");
    return;
  }
  RewardedEvent(AdAction::Loaded);
  PrintStatus("Admob Reward ad " + n + " loaded.");
  rewardedAd = std::move(ad);
  SubscribeRewardedEvents(*rewardedAd);
}

// The caller has checked that the current entry is not the last, which keeps the incremented index
// inside the list.
void GoogleAdMobController::AdvanceRewardedWaterfall() {
  PrintStatus("Failed To load Admob Rewarded = " + std::to_string(currentRewardedId));
  ++currentRewardedId;
  PrintStatus("Now Calling Admob Rewarded = " + std::to_string(currentRewardedId));
  RequestAndLoadRewardedAd();
}

void GoogleAdMobController::SubscribeRewardedEvents(platform::FirstNetworkFullScreenAd& ad) {
  auto n = [this] { return std::to_string(currentRewardedId); };
  auto opened = [this] {
    RewardedEvent(AdAction::Clicked);
    PrintStatus("Admob Reward ad opening.");
    ShowingAd = true;
  };
  ad.OnAdFullScreenContentOpened = Guarded(opened);
  ad.OnAdClicked = Guarded(opened);
  ad.OnAdFullScreenContentClosed = Guarded([this, n] {
    PrintStatus("Admob Reward ad " + n() + " closed.");
    RequestAndLoadRewardedAd();
    ShowingAdStatus();
  });
  ad.OnAdImpressionRecorded = Guarded([this, n] { PrintStatus("Admob Reward ad " + n() + " recorded an impression."); });
  ad.OnAdFullScreenContentFailed = Guarded([this](const platform::AdFailure& error) {
    PrintStatus("Rewarded ad failed to show with error: " + error.message);
    ShowingAdStatus();
  });
  // Revenue only: networks also pay for a video closed early, and may pay late or twice.
  ad.OnAdPaid = Guarded([this](const platform::AdPaidValue& value) { ReportPaid("Rewarded ad received a paid event.", value); });
}

void GoogleAdMobController::ShowRewardedAd(AdReward callback) {
  // Stored before the readiness check, so even a show that finds no ad discards the reward of an
  // earlier one.
  RewardedCallBack = std::move(callback);
  if (!rewardedAd) {
    PrintStatus("Rewarded ad is not ready yet.");
    ShowNoAdNotice(engine());
    ShowingAd = true;
    ShowingAdStatus();
    RequestAndLoadRewardedAd();
    return;
  }
  RewardedEvent(AdAction::Show);
  // Raised before Show, so a failure reported during that call schedules the clearing after the
  // flag was set, not before.
  ShowingAd = true;
  // Each show takes a fresh number, and its callback pays only while that number is current. If
  // this show is 1, earning moves the counter to 2, a repeated callback still holding 1 is
  // ignored, and the next show gets 3.
  const std::uint64_t show = ++rewardShow_;
  rewardedAd->Show(Guarded([this, show](const platform::FirstNetworkReward& reward) {
    if (show == rewardShow_) OnRewardEarned(reward);
  }));
}

void GoogleAdMobController::OnRewardEarned(const platform::FirstNetworkReward& reward) {
  PrintStatus("Admob User earned Reward ad " + std::to_string(currentRewardedId) +
              " reward: " + std::to_string(reward.amount));
  // One payment per show: the reward is taken out before it runs.
  AdReward earned = std::move(RewardedCallBack);
  // Cleared explicitly, since a moved-from object need not be empty.
  RewardedCallBack = nullptr;
  // The reward and the number are both retired before Pay runs. A reward that itself calls
  // ShowRewardedAd can then store its own reward and take its own number without this call
  // overwriting them.
  ++rewardShow_;
  if (earned && !earned.Pay()) engine::log::Info("Admob: the rewarded screen is gone; reward skipped");
}

}  // namespace game
