// The first network's adapter around leaving the app and coming back: ShowingAd keeps an
// app-open ad from following another ad, the app-open ad expires, the on-pause placement
// may ask for an interstitial instead, the delay-ads gate and bought ad removal.
#include <gtest/gtest.h>

#include <chrono>

#include "AdNetworkRig.h"

namespace game {
namespace {

using adnet_test::AdNetworkRig;
using platform::AdFormat;

// The tests call this before StartUp. The network name decides what a return shows: Admob gives
// the app-open ad, MAX gives an interstitial.
void AppOpenOnReturn(AdNetworkRig& rig, const char* network = "Admob") {
  rig.remote->LoadRemoteValues.AppOpen.OnPause_AppOpen.AdStatus = true;
  rig.remote->LoadRemoteValues.AppOpen.OnPause_AppOpen.AdType = network;
}

// The 0.1 s after each step gives the change of app state frames in which to be handled.
void LeaveAndReturn(AdNetworkRig& rig) {
  rig.ads->Simulation().LeaveApp();
  rig.Play(0.1);
  rig.ads->Simulation().ReturnToApp();
  rig.Play(0.1);
}

// The return comes 0.1 s after leaving, so the two cases come back about 0.4 s and 1.6 s after the
// close, one on each side of the one-second limit.
TEST(GoogleAdMobReturn, ComingBackOpensTheAppOpenAdButNotWithinASecondOfAnotherAd) {
  struct Case {
    double afterClose;
    std::string shown;
  };
  for (const Case& c : {Case{0.3, "none"}, Case{1.5, "appopen Admob a1"}}) {
    AdNetworkRig rig;
    AppOpenOnReturn(rig);
    rig.StartUp();
    // Marks the show as a direct one, since the test calls the adapter without going through a
    // placement.
    rig.remote->Direct_Interstitial_Call = true;
    rig.admob->ShowInterstitialAd();
    ASSERT_EQ(rig.FullScreen(), "interstitial Admob i1");
    rig.CloseWhenOffered();
    rig.Play(c.afterClose);
    LeaveAndReturn(rig);
    EXPECT_EQ(rig.FullScreen(), c.shown) << c.afterClose << " s after the close";
    if (c.shown == "none") {
      EXPECT_TRUE(rig.Logged("Showing Ad Thats Why Admob App Open Not Shown"));
    }
  }
}

// The simulated app never goes to the background here. Playing 3 s takes the test well past the
// second in which ShowingAd would hold an app-open ad back, so that flag cannot be the reason none
// appears.
TEST(GoogleAdMobReturn, OpeningAndClosingAFullScreenAdIsNoReturnToTheApp) {
  AdNetworkRig rig;
  AppOpenOnReturn(rig);
  rig.StartUp();
  rig.admob->ShowRewardedAd(nullptr);
  rig.CloseWhenOffered();
  rig.Play(3.0);
  EXPECT_EQ(rig.FullScreen(), "none");
  EXPECT_FALSE(rig.Logged("Admob App State is Foreground"));
}

// Tapping the ad sends the app to the background while the interstitial is still on screen. The
// return therefore happens with an ad showing and must not put an app-open ad on top of it or
// leave one behind after the close.
TEST(GoogleAdMobReturn, AStorePageOpenedFromAnAdComesBackWithoutAnAppOpenAd) {
  AdNetworkRig rig;
  AppOpenOnReturn(rig);
  rig.StartUp();
  rig.remote->Direct_Interstitial_Call = true;
  rig.admob->ShowInterstitialAd();
  ASSERT_TRUE(rig.Screen().Tap());
  EXPECT_TRUE(rig.ads->Simulation().InBackground());
  // The extra 0.1 s carries the simulation just past the end of the store visit.
  rig.Play(rig.ads->Simulation().Settings().storePageSeconds + 0.1);
  EXPECT_FALSE(rig.ads->Simulation().InBackground()) << "the player comes back from the store page";
  rig.CloseWhenOffered();
  rig.Play(0.1);
  EXPECT_TRUE(rig.Logged("Admob App State is Foreground"));
  EXPECT_EQ(rig.FullScreen(), "none") << "the interstitial was still up when the player came back";
}

TEST(GoogleAdMobReturn, AfterTheNoAdNoticeTheNextReturnShowsTheAppOpenAdAgain) {
  auto settings = adnet_test::QuickSettings();
  // With every interstitial unit failing, the show can only end in the notice.
  settings.firstNetwork.formats[AdFormat::Interstitial].failUnits = {"i1", "i2", "i3"};
  AdNetworkRig rig(std::move(settings));
  AppOpenOnReturn(rig);
  rig.StartUp();
  rig.remote->Direct_Interstitial_Call = true;
  rig.admob->ShowInterstitialAd();
  EXPECT_EQ(rig.toast->Message(), "No Ad Availble!");
  // Long enough for the flag raised by the failed show to clear; a return straight away would
  // still count as following an ad.
  rig.Play(1.5);
  LeaveAndReturn(rig);
  EXPECT_EQ(rig.FullScreen(), "appopen Admob a1");
}

// Only the setting names MAX: the ad that appears is i1 from this adapter's own interstitial list,
// not its app-open ad.
TEST(GoogleAdMobReturn, OnPauseServedByMaxShowsThisNetworksInterstitial) {
  AdNetworkRig rig;
  AppOpenOnReturn(rig, "MAX");
  rig.StartUp();
  rig.remote->Direct_Interstitial_Call = true;
  LeaveAndReturn(rig);
  EXPECT_EQ(rig.FullScreen(), "interstitial Admob i1");
  rig.CloseWhenOffered();  // the debug line waits in the queue while the ad holds the screen
  EXPECT_TRUE(rig.Logged("Showing InterAd in app open"));
}

TEST(GoogleAdMobReturn, AnAppOpenAdLoadedMoreThanFourHoursAgoIsNotShownAndANewOneLoads) {
  AdNetworkRig rig;
  AppOpenOnReturn(rig);
  rig.StartUp();
  ASSERT_TRUE(rig.admob->IsAppOpenAdAvailable());
  // Moves only the clock, one second past the limit, without playing frames. The availability
  // check must therefore compare load time with current time instead of trusting that an ad object
  // exists.
  rig.ads->Simulation().Clock().Advance(std::chrono::hours(4) + std::chrono::seconds(1));
  EXPECT_FALSE(rig.admob->IsAppOpenAdAvailable());
  // Start-up requests an app-open ad as well, so the log is emptied to make sure the request found
  // below came from the return.
  rig.ClearLog();
  LeaveAndReturn(rig);
  EXPECT_EQ(rig.FullScreen(), "none");
  EXPECT_TRUE(rig.Logged("Requesting Admob App Open ad 0"));
  rig.Play(0.3);
  EXPECT_TRUE(rig.admob->IsAppOpenAdAvailable()) << "the fresh one counts its four hours from now";
}

// The delay is on, its time is not over and the call is not a direct one. The refusal must be
// silent: no ad, no notice, no flag, no log line, and the timer keeps its 3 seconds.
TEST(GoogleAdMobGate, DelayTimerWithoutLeaveDoesNothingAtAll) {
  AdNetworkRig rig;
  rig.StartUp();
  rig.remote->LoadRemoteValues.DelayAds_Work.DelayTimer = true;
  rig.remote->ShowAdNow = false;
  rig.remote->Direct_Interstitial_Call = false;
  rig.remote->currentTimeDelayAdTimer = 3;
  rig.ClearLog();
  rig.admob->ShowInterstitialAd();
  rig.Play(0.1);
  EXPECT_EQ(rig.FullScreen(), "none");
  EXPECT_EQ(rig.toast->Message(), "");
  EXPECT_FALSE(rig.admob->ShowingAd);
  // The message after the macro is evaluated only on failure, so front() is never called on an
  // empty list.
  EXPECT_TRUE(rig.lines.empty()) << rig.lines.front();
  EXPECT_FLOAT_EQ(rig.remote->currentTimeDelayAdTimer, 3.f);
}

// Showing uses up the permission: ShowAdNow drops to false and the timer returns to zero, so the
// next interstitial has to wait the whole delay again.
TEST(GoogleAdMobGate, AShowWithTheTimerDoneStartsTheDelayOver) {
  AdNetworkRig rig;
  rig.StartUp();
  rig.remote->LoadRemoteValues.DelayAds_Work.DelayTimer = true;
  rig.remote->ShowAdNow = true;
  rig.admob->ShowInterstitialAd();
  EXPECT_EQ(rig.FullScreen(), "interstitial Admob i1");
  EXPECT_FALSE(rig.remote->ShowAdNow);
  EXPECT_FLOAT_EQ(rig.remote->currentTimeDelayAdTimer, 0.f);
}

TEST(GoogleAdMobRemoval, BoughtRemovalLeavesOnlyRewardedAds) {
  AdNetworkRig rig;
  // The purchase must be in place before StartUp, because that is when the interstitial and
  // app-open ads would be preloaded.
  rig.store.SetInt("RemoveAds", 1);
  rig.remote->AdsPurchased = true;
  AppOpenOnReturn(rig);
  rig.StartUp();
  EXPECT_FALSE(rig.admob->interstitialAd) << "no interstitial preloaded";
  EXPECT_FALSE(rig.admob->appOpenAd) << "no app-open ad preloaded";
  // From here each non-rewarded path is tried once: banner, square banner, interstitial and the
  // return to the app.
  rig.admob->RequestBannerAd(platform::kStandardBanner, platform::FirstNetworkAdPosition::Bottom);
  rig.admob->RequestSquareBannerAd(platform::FirstNetworkAdPosition::Center);
  rig.remote->Direct_Interstitial_Call = true;
  rig.admob->ShowInterstitialAd();
  LeaveAndReturn(rig);
  rig.Play(0.5);
  EXPECT_TRUE(rig.Logged("Banner Not Shown. Because You have Purchased Banner Ads."));
  EXPECT_TRUE(rig.Logged("Square Banner Not Shown. Because You have Purchased Square Banner Ads."));
  EXPECT_EQ(rig.FullScreen(), "none");
  EXPECT_TRUE(rig.Screen().Shown(AdFormat::Banner).empty());
  int paid = 0;
  rig.admob->ShowRewardedAd([&paid] { ++paid; });
  rig.CloseWhenOffered();
  EXPECT_EQ(paid, 1) << "rewarded ads keep working";
}

}  // namespace
}  // namespace game
