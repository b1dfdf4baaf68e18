// The mediation adapter over the simulated SDK (back-off, fallbacks to the first network,
// rewards, banners, revenue) and over a recording SDK where the exact calls matter.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AdNetworkRig.h"
#include "PlacementRig.h"
#include "platform/analytics/MainAnalyticsSdk.h"
#include "platform/attribution/SimulatedAttribution.h"

namespace game {
namespace {

using adnet_test::AdNetworkRig;
using adnet_test::QuickSettings;
using platform::AdFormat;

// The unit name decides whether a load fails, so changing InterstitialAdUnitId in mid-run switches
// between failing and filling without a new rig.
TEST(MaxBackoff, FailedLoadsRetryAfterTwoToSixtyFourSecondsAndASuccessStartsOver) {
  auto settings = QuickSettings();
  settings.mediation.formats[AdFormat::Interstitial].failUnits = {"bad-unit"};
  AdNetworkRig rig(std::move(settings));
  rig.max->InterstitialAdUnitId = "bad-unit";
  auto& mediation = rig.ads->Mediation();
  std::vector<double> loadTimes;
  // Plays in steps of 0.05 s and notes the engine time of each step in which the load count grew.
  // A load is therefore timed to within one step, which is why the gaps below are compared with a
  // tolerance of 0.06.
  auto playCountingLoads = [&](double seconds) {
    constexpr double kStep = 0.05;
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      const int before = mediation.LoadCount(AdFormat::Interstitial);
      rig.engine.Tick(kStep);
      if (mediation.LoadCount(AdFormat::Interstitial) > before) loadTimes.push_back(rig.engine.time.time);
    }
  };
  playCountingLoads(197.0);  // the first load goes out 2 s after the SDK is ready
  // The seven gaps add up to 190 s of back-off and 0.7 s of failure delay, so the eighth load goes
  // out about 193 s in and has failed by 197 s. The ninth would follow some 64 s later, outside
  // this window.
  ASSERT_EQ(loadTimes.size(), 8u);
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 1; i < loadTimes.size(); ++i) {
    // Each wait is the back-off after the failure, plus the 0.1 s the failure took to come.
    EXPECT_NEAR(loadTimes[i] - loadTimes[i - 1], expected[i - 1] + 0.1, 0.06) << "retry " << i;
  }
  // Counts failures, not retries sent: the eighth load has failed as well, and its retry is still
  // waiting.
  EXPECT_EQ(rig.max->interstitialRetryAttempt, 8);

  rig.max->InterstitialAdUnitId = "good-unit";  // the next retry, 64 s after the last failure, fills
  playCountingLoads(65.0);
  EXPECT_EQ(rig.max->interstitialRetryAttempt, 0);
  EXPECT_TRUE(rig.Logged("MAX Interstitial loaded"));

  // Shown and dismissed, the next load fails again: its retry waits 2 s, not 64.
  rig.remote->Direct_Interstitial_Call = true;
  rig.max->ShowInterstitial();
  ASSERT_EQ(rig.FullScreen(), "interstitial MAX good-unit");
  // Set while the ad is still open, so that the load sent after the close already uses the failing
  // unit.
  rig.max->InterstitialAdUnitId = "bad-unit";
  rig.CloseWhenOffered();
  // The load that follows the close has gone out by now and is not recorded. The 2.5 s then cover
  // its failure, the 2 s wait and the retry's own failure, but not the next retry 4 s later: two
  // failures, one recorded time.
  loadTimes.clear();
  playCountingLoads(2.5);
  EXPECT_EQ(rig.max->interstitialRetryAttempt, 2) << "the load after the close and its first retry failed";
  ASSERT_EQ(loadTimes.size(), 1u);
}

TEST(MaxRewarded, NotReadyFallsBackToTheFirstNetworkWithTheSameRewardAndLoadsAgain) {
  auto settings = QuickSettings();
  settings.mediation.formats[AdFormat::Rewarded].failUnits = {"max-rewarded"};
  AdNetworkRig rig(std::move(settings));
  rig.max->RewardedAdUnitId = "max-rewarded";
  rig.StartUp();
  // Taken after the start-up loads, so the check below sees only what the show request adds.
  const int loads = rig.ads->Mediation().LoadCount(AdFormat::Rewarded);
  int paid = 0;
  rig.max->ShowRewardedAd([&paid] { ++paid; });
  EXPECT_EQ(rig.FullScreen(), "rewarded Admob r1");
  EXPECT_TRUE(rig.admob->ShowingAd);
  // Asking for a video that is not there also sends one more load at once, besides the fallback.
  EXPECT_EQ(rig.ads->Mediation().LoadCount(AdFormat::Rewarded), loads + 1);
  rig.CloseWhenOffered();
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(rig.max->RewardedCallBack) << "handed over, so it cannot be paid a second time here";
}

TEST(MaxRewarded, PaysOnceWhenWatchedAndNeverWhenSkipped) {
  auto settings = QuickSettings();
  // Each video reports its revenue twice, which shows that payment hangs on the reward event and
  // not on the revenue event.
  settings.mediation.formats[AdFormat::Rewarded].paidTwiceRate = 1.0;
  AdNetworkRig rig(std::move(settings));
  rig.StartUp();
  int paid = 0;
  auto& screen = rig.engine.CreateObject("screen");
  rig.max->ShowRewardedAd(AdReward(screen, [&paid] { ++paid; }));
  ASSERT_EQ(rig.FullScreen(), "rewarded MAX " + rig.max->RewardedAdUnitId);
  // Leaves the video before its end: both revenue lines are logged, yet nothing is paid.
  ASSERT_TRUE(rig.Screen().Skip());
  rig.Play(0.5);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(rig.Count("MAX Rewarded ad revenue paid"), 2);
  rig.Play(0.5);  // dismissed: a new one loads at once
  rig.max->ShowRewardedAd(AdReward(screen, [&paid] { ++paid; }));
  rig.CloseWhenOffered();
  // Still 1 after two shows: the callback of the skipped video is not paid late, along with the
  // second one.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(rig.Count("MAX Rewarded ad received reward"), 1);
}

TEST(MaxInterstitial, NotReadyShowsTheFirstNetworksInterstitialOrItsNotice) {
  // The mediation network never fills in either round. The first network fills in the first round
  // and shows its own ad; in the second it has nothing either, and the player gets the notice.
  for (const bool admobFills : {true, false}) {
    auto settings = QuickSettings();
    settings.mediation.formats[AdFormat::Interstitial].fillRate = 0.0;
    if (!admobFills) settings.firstNetwork.formats[AdFormat::Interstitial].fillRate = 0.0;
    AdNetworkRig rig(std::move(settings));
    rig.StartUp();
    rig.remote->Direct_Interstitial_Call = true;
    rig.max->ShowInterstitial();
    EXPECT_EQ(rig.FullScreen(), admobFills ? "interstitial Admob i1" : "none");
    EXPECT_EQ(rig.toast->Message(), admobFills ? "" : "No Ad Availble!");
    EXPECT_TRUE(rig.admob->ShowingAd);
    EXPECT_TRUE(rig.Logged("MAX Interstitial Ad not ready"));
  }
}

TEST(MaxBanner, AdaptiveOnlyAtTheTopAndBottomCentre) {
  struct Case {
    platform::ScreenAnchor position;
    const char* adaptive;
  };
  // The two centre positions are set against a corner and a side, each on a new rig, so no banner
  // or parameter is left over from the case before.
  for (const Case& c : {Case{platform::ScreenAnchor::TopLeft, ""}, Case{platform::ScreenAnchor::TopCenter, "true"},
                        Case{platform::ScreenAnchor::BottomCenter, "true"}, Case{platform::ScreenAnchor::CenterRight, ""}}) {
    AdNetworkRig rig;
    rig.StartUp();
    rig.max->Show_MAX_Banner(c.position);
    EXPECT_EQ(rig.ads->Mediation().BannerExtraParameter(rig.max->BannerAdUnitId, "adaptive_banner"), c.adaptive)
        << platform::ScreenAnchorName(c.position);
    const auto shown = rig.Screen().Shown(AdFormat::Banner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->anchor, c.position);
    EXPECT_TRUE(rig.max->BannerLoaded);
  }
}

// Uses the recording SDK because a banner hidden twice looks the same on screen as one hidden
// once; only the list of calls tells them apart.
TEST(MaxBanner, HidingTwiceHidesOnce) {
  placement_test::PlacementRig rig;
  rig.StartAdapters();
  rig.max->Show_MAX_Banner(platform::ScreenAnchor::BottomCenter);
  // Drops the lines written by start-up and by the show, so the comparison below covers the two
  // hide requests alone.
  rig.mediation.calls.clear();
  rig.max->Hide_MAX_Banner();
  rig.max->Hide_MAX_Banner();
  EXPECT_EQ(rig.mediation.calls, std::vector<std::string>{"hide-banner " + rig.max->BannerAdUnitId});
}

TEST(MaxInterstitial, RevenuePaidHidesTheBreakPanelBeforeTheAdIsDismissed) {
  placement_test::PlacementRig rig;
  // The adapters subscribe 2 s after the SDK is ready; before that there would be no handler to
  // raise.
  rig.StartAdapters();
  rig.loadingPanel->SetActive(true);
  auto& events = rig.mediation.Events(AdFormat::Interstitial);
  ASSERT_TRUE(events.OnAdRevenuePaidEvent);
  // Raised by hand with empty ad details and with no hidden event after it, so the panel can only
  // have closed on the revenue event.
  events.OnAdRevenuePaidEvent(rig.max->InterstitialAdUnitId, {});
  EXPECT_FALSE(rig.loadingPanel->ActiveSelf());
}

TEST(MaxRemoval, BoughtRemovalShowsNothingButRewardedVideos) {
  AdNetworkRig rig;
  // Stored before start-up, so the adapters find the purchase before their first load.
  rig.store.SetInt("RemoveAds", 1);
  rig.StartUp();
  auto& mediation = rig.ads->Mediation();
  // Counts cannot be negative, so a sum of zero means that none of the three formats was requested
  // even once.
  EXPECT_EQ(mediation.LoadCount(AdFormat::Banner) + mediation.LoadCount(AdFormat::MediumRectangle) +
                mediation.LoadCount(AdFormat::Interstitial),
            0);
  rig.max->Show_MAX_Banner(platform::ScreenAnchor::BottomCenter);
  rig.max->ShowMaxSqaureBanner(platform::ScreenAnchor::Centered);
  rig.max->ShowInterstitial();
  // Gives an ad that was wrongly requested time to reach the screen before the checks.
  rig.Play(0.5);
  EXPECT_TRUE(rig.Screen().Shown(AdFormat::Banner).empty());
  EXPECT_TRUE(rig.Screen().Shown(AdFormat::MediumRectangle).empty());
  EXPECT_EQ(rig.FullScreen(), "none");
  int paid = 0;
  rig.max->ShowRewardedAd([&paid] { ++paid; });
  EXPECT_EQ(rig.FullScreen(), "rewarded MAX " + rig.max->RewardedAdUnitId);
  rig.CloseWhenOffered();
  EXPECT_EQ(paid, 1);
}

// Keeps the logged events and ignores the rest. The dependency check never calls back and there is
// no default instance, so work that waits for either does not run under this fake.
class RecordingMainAnalytics final : public platform::MainAnalyticsSdk {
 public:
  void CheckAndFixDependenciesAsync(DependencyCallback) override {}
  const platform::AnalyticsApp* DefaultInstance() const override { return nullptr; }
  void SetAnalyticsCollectionEnabled(bool) override {}
  void LogEvent(std::string_view name, const std::vector<platform::AnalyticsParameter>& parameters) override {
    // Copies the name and the parameters, since a string_view may not outlive the call.
    events.emplace_back(std::string(name), parameters);
  }
  void SetConsent(const platform::ConsentMap&) override {}
  std::vector<std::pair<std::string, std::vector<platform::AnalyticsParameter>>> events;
};

TEST(MaxRevenue, EveryPaidImpressionGoesToAnalyticsTwiceAndToAttributionOnce) {
  auto settings = QuickSettings();
  settings.mediation.formats[AdFormat::MediumRectangle].revenue = 0.0125;
  settings.mediation.formats[AdFormat::MediumRectangle].networkName = "TestNetwork";
  AdNetworkRig rig(std::move(settings));
  RecordingMainAnalytics analytics;
  rig.engine.services.Provide<platform::MainAnalyticsSdk>(&analytics);
  rig.StartUp();
  rig.max->ShowMaxSqaureBanner(platform::ScreenAnchor::Centered);
  rig.Play(0.1);
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].first, "ad_impression");
  EXPECT_EQ(analytics.events[1].first, "paid_ad_impression");
  const auto& p = analytics.events[0].second;
  // Stops the test before the indexed reads below if a parameter is missing; the loop then fixes
  // their order as well as their names.
  ASSERT_EQ(p.size(), 6u);
  const std::vector<std::string> names = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(p[i].name, names[i]);
  // std::get throws when the parameter holds another type, so these lines check the type as well
  // as the value.
  EXPECT_EQ(std::get<std::string>(p[0].value), "AppLovin");
  EXPECT_EQ(std::get<std::string>(p[1].value), "TestNetwork");
  EXPECT_EQ(std::get<std::string>(p[2].value), rig.max->MRecAdUnitId);
  EXPECT_EQ(std::get<std::string>(p[3].value), "MREC");
  EXPECT_DOUBLE_EQ(std::get<double>(p[4].value), 0.0125);
  const auto& revenue = rig.ads->Attribution().AdRevenue();
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].source, "applovin_max_sdk");
  EXPECT_EQ(revenue[0].adRevenueNetwork, "TestNetwork");
  // Attribution gets the format and the unit id joined by an underscore, while the analytics event
  // carries them as two parameters.
  EXPECT_EQ(revenue[0].adRevenueUnit, "MREC_" + rig.max->MRecAdUnitId);
}

TEST(AdmobRevenue, MicroUnitsBecomeDollarsInSinglePrecisionAlwaysInUsDollars) {
  auto settings = QuickSettings();
  settings.firstNetwork.formats[AdFormat::Banner].valueMicros = 123457;
  // Differs from the reported currency on purpose: the log line keeps EUR, while attribution gets
  // USD with the amount unconverted.
  settings.firstNetwork.formats[AdFormat::Banner].currency = "EUR";
  AdNetworkRig rig(std::move(settings));
  rig.StartUp();
  rig.admob->RequestBannerAd(platform::kStandardBanner, platform::FirstNetworkAdPosition::Bottom);
  rig.Play(0.3);
  const auto& revenue = rig.ads->Attribution().AdRevenue();
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].source, "admob_sdk");
  EXPECT_EQ(revenue[0].currency, "USD");
  // Compared exactly. The division is done in float and then widened, so 123457 micros give the
  // float nearest to 0.123457, which is not equal to the double 0.123457; computing in double
  // would fail here.
  EXPECT_EQ(revenue[0].revenue, static_cast<double>(123457.f / 1000000.f));
  EXPECT_TRUE(rig.Logged("Banner ad received a paid event. (currency: EUR, value: 123457"));
}

}  // namespace
}  // namespace game
