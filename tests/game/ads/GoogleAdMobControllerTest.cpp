// The first network's adapter over the simulated SDK: waterfalls, test units, the reward,
// the delay-ads gate, ShowingAd around full-screen ads and the return to the app.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "AdNetworkRig.h"
#include "engine/core/SceneObject.h"
#include "platform/ads/SimulatedFirstNetworkAds.h"

namespace game {
namespace {

using adnet_test::AdNetworkRig;
using adnet_test::QuickSettings;
using platform::AdFormat;
using platform::FirstNetworkAdPosition;

// Makes the listed units fail in one of two ways, with a load error or, when empty is true, with
// an answer that holds no ad. The two are kept apart because the rewarded waterfall ends
// differently for each.
platform::AdSettings Failing(AdFormat format, std::vector<std::string> units, bool empty = false) {
  auto settings = QuickSettings();
  auto& behaviour = settings.firstNetwork.formats[format];
  (empty ? behaviour.emptyUnits : behaviour.failUnits) = std::move(units);
  return settings;
}

// Gives the unit of the latest request. It is known as soon as the load is asked for, so it can be
// read before any frame is played.
const std::string& LastUnit(AdNetworkRig& rig, AdFormat format) { return rig.ads->FirstNetwork().LastUnit(format); }

// With b1 and b2 failing, the index moves from 0 over 1 to 2 and b3 is shown. If b3 fails too, the
// index returns to 0 and the failure is logged.
TEST(GoogleAdMobWaterfall, BannerMovesOnPerFailureAndStartsOverAfterTheLast) {
  struct Case {
    std::vector<std::string> failing;
    std::string shownUnit;  // "" when none loads
    int indexAfter;
    bool allFailed;
  };
  for (const Case& c : {Case{{}, "b1", 0, false}, Case{{"b1"}, "b2", 1, false}, Case{{"b1", "b2"}, "b3", 2, false},
                        Case{{"b1", "b2", "b3"}, "", 0, true}}) {
    AdNetworkRig rig(Failing(AdFormat::Banner, c.failing));
    rig.StartUp();
    rig.admob->RequestBannerAd(platform::kStandardBanner, FirstNetworkAdPosition::Bottom);
    // One second leaves room for the whole chain of failures and retries, not just the first load.
    rig.Play(1.0);
    const auto shown = rig.Screen().Shown(AdFormat::Banner);
    EXPECT_EQ(shown.empty() ? "" : shown.back()->unit, c.shownUnit) << c.shownUnit;
    EXPECT_EQ(rig.admob->currentBanner, c.indexAfter) << c.shownUnit;
    EXPECT_EQ(rig.Logged("Failed to load all Admob Banners."), c.allFailed) << c.shownUnit;
    if (c.allFailed) {
      rig.admob->RequestBannerAd(platform::kStandardBanner, FirstNetworkAdPosition::Bottom);
      EXPECT_EQ(LastUnit(rig, AdFormat::Banner), "b1") << "the next banner placement starts from the first entry";
    }
  }
}

// Unlike the banner, the index stays at 2 after the last failure. A new request then tries i3 once
// and logs the total failure a second time instead of walking the list again.
TEST(GoogleAdMobWaterfall, InterstitialStaysOnTheLastEntryOnceAllFailed) {
  AdNetworkRig rig(Failing(AdFormat::Interstitial, {"i1", "i2", "i3"}));
  rig.StartUp();
  EXPECT_EQ(rig.admob->currentInterstitialId, 2);
  EXPECT_EQ(rig.Count("Failed to load all Admob Interstitials."), 1);
  const long loads = rig.ads->FirstNetwork().LoadCount();
  rig.admob->RequestAndLoadInterstitialAd();
  rig.Play(0.5);
  EXPECT_EQ(LastUnit(rig, AdFormat::Interstitial), "i3");
  EXPECT_EQ(rig.ads->FirstNetwork().LoadCount(), loads + 1) << "one try of the last entry, then it stops";
  EXPECT_EQ(rig.Count("Failed to load all Admob Interstitials."), 2);
}

// Three errors bring the index back to 0, whereas three empty answers leave it at 2. Both runs log
// the same failure and end without an ad.
TEST(GoogleAdMobWaterfall, RewardedStartsOverAfterErrorsButNotAfterEmptyAnswers) {
  for (const bool empty : {false, true}) {
    AdNetworkRig rig(Failing(AdFormat::Rewarded, {"r1", "r2", "r3"}, empty));
    rig.StartUp();
    EXPECT_TRUE(rig.Logged("Failed to load all Admob Rewarded.")) << empty;
    EXPECT_EQ(rig.admob->currentRewardedId, empty ? 2 : 0) << (empty ? "empty answers" : "errors");
    EXPECT_FALSE(rig.admob->rewardedAd);
  }
}

TEST(GoogleAdMobWaterfall, TestAdsUseThePublishedUnitsWhateverTheIndex) {
  AdNetworkRig rig;
  rig.remote->TestAds = true;
  // Puts the indexes on the third entry before anything loads, so a unit taken from the normal
  // lists would show up as a mismatch.
  rig.admob->currentBanner = rig.admob->currentInterstitialId = rig.admob->currentRewardedId = 2;
  rig.StartUp();
  rig.admob->RequestBannerAd(platform::kStandardBanner, FirstNetworkAdPosition::Top);
  rig.admob->RequestSquareBannerAd(FirstNetworkAdPosition::Center);
  EXPECT_EQ(LastUnit(rig, AdFormat::Banner), GoogleAdMobController::kTestBannerUnit);
  EXPECT_EQ(LastUnit(rig, AdFormat::MediumRectangle), GoogleAdMobController::kTestBannerUnit);
  EXPECT_EQ(LastUnit(rig, AdFormat::Interstitial), GoogleAdMobController::kTestInterstitialUnit);
  EXPECT_EQ(LastUnit(rig, AdFormat::Rewarded), GoogleAdMobController::kTestRewardedUnit);
  EXPECT_EQ(LastUnit(rig, AdFormat::AppOpen), GoogleAdMobController::kTestAppOpenUnit);
}

TEST(GoogleAdMobBanner, CollapsibleOnlyAtTheTopOrBottomEdge) {
  struct Case {
    FirstNetworkAdPosition position;
    const char* extra;  // the "collapsible" value, "" for none
  };
  for (const Case& c : {Case{FirstNetworkAdPosition::Top, "top"}, Case{FirstNetworkAdPosition::Bottom, "bottom"},
                        Case{FirstNetworkAdPosition::TopLeft, ""}, Case{FirstNetworkAdPosition::BottomRight, ""},
                        Case{FirstNetworkAdPosition::Center, ""}}) {
    AdNetworkRig rig;
    // A single short step is enough to start the SDK; the request itself is inspected, so no
    // banner has to load.
    rig.Play(0.02);
    rig.remote->Collapsible_Banner = true;
    rig.admob->RequestBannerAd(platform::kStandardBanner, c.position);
    // The field holds the general banner type, and only the simulated view can tell which request
    // it was given.
    auto* view = dynamic_cast<platform::SimulatedBannerView*>(rig.admob->bannerView.get());
    ASSERT_NE(view, nullptr);
    // Stays empty if the key is absent, which is what the corner and centre cases expect.
    std::string collapsible;
    for (const auto& [key, value] : view->LastRequest().extras) {
      if (key == "collapsible") collapsible = value;
    }
    EXPECT_EQ(collapsible, c.extra) << platform::PositionName(c.position);
  }
}

// The second request uses another position, so finding one banner at the top proves that the first
// view was removed and not just covered.
TEST(GoogleAdMobBanner, ARequestReplacesTheViewAndDestroyTakesItOffTheScreen) {
  AdNetworkRig rig;
  rig.Play(0.02);
  rig.admob->RequestBannerAd(platform::kStandardBanner, FirstNetworkAdPosition::Bottom);
  rig.Play(0.5);
  rig.admob->RequestBannerAd(platform::kAnchoredAdaptiveBanner, FirstNetworkAdPosition::Top);
  rig.Play(0.5);
  const auto shown = rig.Screen().Shown(AdFormat::Banner);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->anchor, platform::ScreenAnchor::TopCenter);
  rig.admob->DestroyBannerAd();
  // Destroying twice must be allowed, since the handle is still in the field after the first call.
  rig.admob->DestroyBannerAd();
  EXPECT_TRUE(rig.Screen().Shown(AdFormat::Banner).empty());
  EXPECT_TRUE(rig.admob->bannerView) << "the destroyed handle stays in the field";
}

struct RewardedFixture : testing::Test {
  // A screen whose reward counts its payments; it can be destroyed like a reloaded scene.
  engine::SceneObject& Screen() { return rig.engine.CreateObject("rewardScreen"); }
  // The reward is tied to its owner: once that object is gone, the callback must not run. It
  // counts through the fixture, so it must not be called after the test has ended.
  AdReward CountingReward(engine::SceneObject& owner) { return AdReward(owner, [this] { ++paid; }); }
  void Show(AdReward reward) { rig.admob->ShowRewardedAd(std::move(reward)); }

  AdNetworkRig rig;
  int paid = 0;
};

// Builds its own rig because the double payment has to be in the settings before the rig exists.
// The first ad is skipped and must log two paid events but grant nothing; the second is watched to
// the end and must grant once.
TEST_F(RewardedFixture, ThePaidEventAloneNeverPaysAndEarningPaysOnce) {
  auto settings = QuickSettings();
  settings.firstNetwork.formats[AdFormat::Rewarded].paidTwiceRate = 1.0;  // the network pays every impression twice
  AdNetworkRig twice(std::move(settings));
  twice.StartUp();
  int count = 0;
  auto& owner = twice.engine.CreateObject("screen");
  twice.admob->ShowRewardedAd(AdReward(owner, [&count] { ++count; }));
  twice.Play(0.5);
  ASSERT_TRUE(twice.Screen().Skip()) << "closed early: paid impression, no reward";
  // Gives the next rewarded ad time to load after the skipped one, as the second show depends on
  // it.
  twice.Play(0.5);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(twice.Count("Rewarded ad received a paid event. (currency: USD, value: 2500"), 2);

  twice.admob->ShowRewardedAd(AdReward(owner, [&count] { ++count; }));
  twice.CloseWhenOffered();
  EXPECT_EQ(count, 1) << "watched to the end: paid once, whatever the paid events do";
  EXPECT_FALSE(twice.admob->RewardedCallBack);
}

TEST_F(RewardedFixture, ARewardWhoseScreenIsGoneIsSkipped) {
  rig.StartUp();
  auto& screen = Screen();
  Show(CountingReward(screen));
  ASSERT_EQ(rig.FullScreen(), "rewarded Admob r1");
  // Destroys the owner while the ad is still up, so the reward is earned when nobody is left to
  // receive it.
  rig.ReloadScene();
  rig.CloseWhenOffered();
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(rig.Logged("Admob: the rewarded screen is gone; reward skipped"));
}

// Start-up is left out on purpose so that the show finds no ad. ShowingAd is raised all the same,
// and the 1.1 s played afterwards takes it past the second after which it clears.
TEST_F(RewardedFixture, NoAdShowsTheNoticeKeepsTheRewardAndClearsShowingAdAfterASecond) {
  rig.Play(0.02);  // the SDK starts, nothing is loaded yet
  Show(CountingReward(Screen()));
  EXPECT_EQ(rig.toast->Message(), "No Ad Availble!");
  rig.Play(0.02);  // the debug line is written at the next frame
  EXPECT_TRUE(rig.Logged("Rewarded ad is not ready yet."));
  EXPECT_TRUE(rig.admob->ShowingAd);
  EXPECT_TRUE(rig.admob->RewardedCallBack) << "kept until a later show replaces it";
  rig.Play(1.1);
  EXPECT_FALSE(rig.admob->ShowingAd) << "a notice is no ad: the flag clears as after a close";
  EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace game
