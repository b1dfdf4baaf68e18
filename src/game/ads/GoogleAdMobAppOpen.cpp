// The first network's app-open ad: one kept loaded for four hours on the local clock, shown
// when the player comes back to the app or a screen asks, and only when no other ad is up.
#include "engine/core/Engine.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/AdWaterfall.h"
#include "game/ads/RemoteValues.h"

namespace game {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The pointer is tested before CanShowAd, so having no ad simply answers false. The time
// comparison is strict: at the exact moment of expiry the ad already counts as unavailable.
bool GoogleAdMobController::IsAppOpenAdAvailable() const {
  return !isShowingAppOpenAd && appOpenAd && appOpenAd->CanShowAd() && Now() < appOpenExpireTime;
}

// Drops the ad held so far before asking for another, so at most one is kept. The unit is picked
// from currentAppOpenId at this moment, which is why the waterfall moves the index before calling
// here.
void GoogleAdMobController::RequestAndLoadAppOpenAd() {
  PrintStatus("Requesting Admob App Open ad " + std::to_string(currentAppOpenId));
  if (appOpenAd) DestroyAppOpenAd();
  if (!sdk_) return;
  const bool testAds = RemoteValues::Instance && RemoteValues::Instance->TestAds;
  const std::string unit = testAds ? kTestAppOpenUnit : WaterfallEntry(Admob_AppOpen_Id, currentAppOpenId);
  sdk_->LoadAppOpenAd(unit, platform::ScreenOrientation::Portrait, CreateAdRequest(),
                      Guarded([this](FullScreenAd ad, const platform::AdFailure* error) { OnAppOpenLoaded(std::move(ad), error); }));
}

// An error moves the waterfall on. Neither error nor ad just ends the attempt, without a retry.
void GoogleAdMobController::OnAppOpenLoaded(FullScreenAd ad, const platform::AdFailure* error) {
  const std::string n = std::to_string(currentAppOpenId);
  if (error) {
    PrintStatus("Admob App open ad " + n + " failed to load with error: " + error->message);
    AdvanceAppOpenWaterfall(/*startOverAfterLast=*/true);
    return;
  }
  if (!ad) {
    PrintStatus("Admob App open ad " + n + " failed to load.");
    return;
  }
  PrintStatus("Admob App Open ad loaded. Please background the app and return.");
  appOpenAd = std::move(ad);
  // The lifetime counts from the finished load, not from the request, and uses the same Now() that
  // IsAppOpenAdAvailable compares against.
  appOpenExpireTime = Now() + APPOPEN_TIMEOUT;
  SubscribeAppOpenEvents(*appOpenAd);
}

void GoogleAdMobController::SubscribeAppOpenEvents(platform::FirstNetworkFullScreenAd& ad) {
  // A function rather than a fixed string, so each message shows the index at the time of the
  // event.
  auto n = [this] { return std::to_string(currentAppOpenId); };
  ad.OnAdFullScreenContentOpened = Guarded([this, n] {
    PrintStatus("Admob App Open ad " + n() + " opened.");
    ShowingAd = true;
  });
  ad.OnAdFullScreenContentClosed = Guarded([this, n] {
    PrintStatus("Admob App Open ad " + n() + "  Closed.");
    isShowingAppOpenAd = false;
    // The index is unchanged after a normal close, so the next ad comes from the same waterfall
    // entry.
    RequestAndLoadAppOpenAd();
    ShowingAd = false;
  });
  ad.OnAdImpressionRecorded = Guarded([this, n] { PrintStatus("Admob App Open ad " + n() + "  recorded an impression."); });
  ad.OnAdClicked = Guarded([this] { PrintStatus("App open ad recorded a click."); });
  ad.OnAdFullScreenContentFailed = Guarded([this](const platform::AdFailure& error) { OnAppOpenPresentFailed(error); });
  ad.OnAdPaid = Guarded([this](const platform::AdPaidValue& value) { ReportPaid("App open ad received a paid event.", value); });
}

void GoogleAdMobController::OnAppOpenPresentFailed(const platform::AdFailure& error) {
  const std::string n = std::to_string(currentAppOpenId);
  PrintStatus("Admob App Open ad " + n + "  failed to present with error: " + error.message);
  isShowingAppOpenAd = false;
  DestroyAppOpenAd();
  // On the last entry this requests nothing; the next ShowAppOpenAd finds no ad and requests one
  // then.
  AdvanceAppOpenWaterfall(/*startOverAfterLast=*/false);
}

void GoogleAdMobController::AdvanceAppOpenWaterfall(bool startOverAfterLast) {
  // With three entries the index runs 0, 1, 2; at 2 the test 2 >= 2 ends the run without a new
  // request, so a network that refuses everything is not asked in a loop. The cast to int makes an
  // empty list give -1, which ends it as well.
  if (currentAppOpenId >= static_cast<int>(Admob_AppOpen_Id.size()) - 1) {
    // A load error starts the list over; a failed presentation stays on the last entry.
    if (startOverAfterLast) currentAppOpenId = 0;
    PrintStatus("Failed to load all Admob Appopen.");
    return;
  }
  PrintStatus("Failed To load Admob Appopen = " + std::to_string(currentAppOpenId));
  ++currentAppOpenId;
  PrintStatus("Now loading Admob Appopen = " + std::to_string(currentAppOpenId));
  isShowingAppOpenAd = false;
  RequestAndLoadAppOpenAd();
  ShowingAd = false;
}

void GoogleAdMobController::ShowAppOpenAd() {
  const bool available = IsAppOpenAdAvailable();
  if (!available || ShowingAd) {
    PrintStatus(std::string("The Varible !IsAppOpenAdAvailable value is =") + TrueFalse(!available));
    PrintStatus(std::string("The Varible ShowingAd value is =") + TrueFalse(ShowingAd));
    PrintStatus("Showing Ad Thats Why No Admob App Open Shown");
    isShowingAppOpenAd = false;
    ShowingAd = false;
    RequestAndLoadAppOpenAd();
    return;
  }
  // Set before Show, so an event raised during the call has the last word on the flag.
  isShowingAppOpenAd = true;
  appOpenAd->Show();
}

void GoogleAdMobController::DestroyAppOpenAd() {
  if (appOpenAd) appOpenAd->Destroy();
  // Clearing the pointer makes IsAppOpenAdAvailable answer false until another load succeeds.
  appOpenAd = nullptr;
}

}  // namespace game
