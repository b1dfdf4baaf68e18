#include "platform/analytics/SimulatedMainAnalytics.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/analytics/MemoryAnalyticsSink.h"

namespace {

using namespace std::chrono_literals;
using platform::ConsentStatus;
using platform::ConsentType;
using platform::DependencyStatus;

struct CheckAnswer {
  DependencyStatus status;
  std::thread::id thread;
};

CheckAnswer RunCheck(platform::MainAnalyticsSdk& sdk) {
  std::promise<CheckAnswer> answer;
  sdk.CheckAndFixDependenciesAsync(
      [&](DependencyStatus status) { answer.set_value({status, std::this_thread::get_id()}); });
  auto future = answer.get_future();
  EXPECT_EQ(future.wait_for(5s), std::future_status::ready);
  return future.get();
}

TEST(SimulatedMainAnalytics, TheDependencyCheckAnswersOnAWorkerThreadAndHandsOutTheApp) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedMainAnalytics sdk(sink, {.dependencyCheckLatency = 1ms});
  EXPECT_EQ(sdk.DefaultInstance(), nullptr);
  const auto answer = RunCheck(sdk);
  EXPECT_EQ(answer.status, DependencyStatus::Available);
  EXPECT_NE(answer.thread, std::this_thread::get_id());
  EXPECT_NE(sdk.DefaultInstance(), nullptr);
}

TEST(SimulatedMainAnalytics, TheUnavailableSettingNeverReadiesTheSdk) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedMainAnalytics sdk(sink, {.dependenciesAvailable = false, .dependencyCheckLatency = 1ms});
  EXPECT_EQ(RunCheck(sdk).status, DependencyStatus::Unavailable);
  EXPECT_EQ(sdk.DefaultInstance(), nullptr);
}

TEST(SimulatedMainAnalytics, NothingIsSentWhileCollectionIsOff) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedMainAnalytics sdk(sink, {.dependencyCheckLatency = 1ms, .collectionEnabledAtStart = false});
  sdk.LogEvent("Game_Start");
  EXPECT_TRUE(sink.Records().empty());
  EXPECT_EQ(sdk.DroppedEvents(), 1);

  sdk.SetAnalyticsCollectionEnabled(true);
  sdk.LogEvent("Game_Start");
  const auto records = sink.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].backend, platform::kMainAnalyticsBackend);
  EXPECT_EQ(records[0].name, "Game_Start");
  EXPECT_EQ(records[0].payload, "{}");
}

TEST(SimulatedMainAnalytics, ParametersKeepTheirOrderAndTypes) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedMainAnalytics sdk(sink, {.collectionEnabledAtStart = true});
  sdk.LogEvent("paid_ad_impression", {{"ad_platform", std::string("AppLovin")},
                                      {"value", 0.25},
                                      {"count", std::int64_t{3}},
                                      {"currency", std::string("USD")}});
  ASSERT_EQ(sink.Records().size(), 1u);
  EXPECT_EQ(sink.Records()[0].payload, R"({"ad_platform":"AppLovin","value":0.25,"count":3,"currency":"USD"})");
}

TEST(SimulatedMainAnalytics, ConsentIsSentEvenBeforeCollectionAndTheLastCallWins) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedMainAnalytics sdk(sink);
  const auto all = [](ConsentStatus status) {
    return platform::ConsentMap{{ConsentType::AnalyticsStorage, status},
                                {ConsentType::AdStorage, status},
                                {ConsentType::AdUserData, status},
                                {ConsentType::AdPersonalization, status}};
  };
  sdk.SetConsent(all(ConsentStatus::Granted));
  sdk.SetConsent(all(ConsentStatus::Denied));
  EXPECT_EQ(sdk.Consent(), all(ConsentStatus::Denied));
  const auto records = sink.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, platform::kConsentRecordName);
  EXPECT_EQ(records[0].payload,
            R"({"analytics_storage":"granted","ad_storage":"granted","ad_user_data":"granted","ad_personalization":"granted"})");
  EXPECT_EQ(records[1].payload,
            R"({"analytics_storage":"denied","ad_storage":"denied","ad_user_data":"denied","ad_personalization":"denied"})");
}

TEST(SimulatedMainAnalytics, ACheckStillPendingWhenTheSdkGoesAwayIsNeverAnswered) {
  platform::MemoryAnalyticsSink sink;
  bool answered = false;
  {
    platform::SimulatedMainAnalytics sdk(sink, {.dependencyCheckLatency = 1h});
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
  }
  EXPECT_FALSE(answered);
}

}  // namespace
