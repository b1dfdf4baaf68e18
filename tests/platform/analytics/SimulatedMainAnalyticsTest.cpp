/*
 * Tests the simulated main analytics SDK with an in-memory sink and a service clock that the tests
 * move by hand. The dependency check is asynchronous: its callback runs while the clock is being
 * advanced, and a successful answer makes the default instance available. Events go to the sink
 * only while collection is on, whereas consent is sent regardless. The clock is declared before
 * the SDK in these tests, so it outlives it, which matters for a check still pending when the SDK
 * is destroyed.
 */
#include "platform/analytics/SimulatedMainAnalytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/analytics/MemoryAnalyticsSink.h"

namespace {

using namespace std::chrono_literals;
using platform::ConsentStatus;
using platform::ConsentType;
using platform::DependencyStatus;

// The answer comes from the service clock once its latency has passed on that clock,
// however long the test takes in real time.
struct CheckRun {
  // Empty means that no answer has come yet, which differs from an answer of Unavailable.
  std::optional<DependencyStatus> answer;
  std::optional<DependencyStatus> answerJustBeforeLatency;
};

// The latency passed in must equal the one the SDK was built with, or the two clock steps fall on
// the wrong sides of the deadline.
CheckRun RunCheck(platform::MainAnalyticsSdk& sdk, engine::ServiceClock& clock, double latencySeconds) {
  CheckRun run;
  // The callback writes to a local by reference, so the answer has to arrive before this function
  // returns; the second clock step brings it.
  sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) { run.answer = status; });
  EXPECT_FALSE(run.answer) << "answered inside the call";
  std::this_thread::sleep_for(5ms);  // wall time alone answers nothing
  // Stops one millisecond short: with a latency of 0.030 the clock moves 0.029 and then 0.001.
  // With 0.001 the first step is zero.
  clock.AdvanceBy(latencySeconds - 0.001);
  run.answerJustBeforeLatency = run.answer;
  clock.AdvanceBy(0.001);
  return run;
}

TEST(SimulatedMainAnalytics, TheDependencyCheckAnswersOnTheServiceClockAndHandsOutTheApp) {
  platform::MemoryAnalyticsSink sink;
  engine::ServiceClock clock;
  platform::SimulatedMainAnalytics sdk(sink, clock, {.dependencyCheckLatency = 30ms});
  // There is no instance to use until the check has answered.
  EXPECT_EQ(sdk.DefaultInstance(), nullptr);
  const auto run = RunCheck(sdk, clock, 0.030);
  EXPECT_FALSE(run.answerJustBeforeLatency);
  EXPECT_EQ(run.answer, DependencyStatus::Available);
  EXPECT_NE(sdk.DefaultInstance(), nullptr);
}

TEST(SimulatedMainAnalytics, TheUnavailableSettingNeverReadiesTheSdk) {
  platform::MemoryAnalyticsSink sink;
  engine::ServiceClock clock;
  platform::SimulatedMainAnalytics sdk(sink, clock, {.dependenciesAvailable = false, .dependencyCheckLatency = 1ms});
  // The callback still runs when the dependencies are missing; it is the instance that stays null.
  EXPECT_EQ(RunCheck(sdk, clock, 0.001).answer, DependencyStatus::Unavailable);
  EXPECT_EQ(sdk.DefaultInstance(), nullptr);
}

TEST(SimulatedMainAnalytics, NothingIsSentWhileCollectionIsOff) {
  platform::MemoryAnalyticsSink sink;
  engine::ServiceClock clock;
  platform::SimulatedMainAnalytics sdk(sink, clock, {.dependencyCheckLatency = 1ms, .collectionEnabledAtStart = false});
  sdk.LogEvent("Game_Start");
  EXPECT_TRUE(sink.Records().empty());
  // The event is counted as dropped and not queued, so turning collection on later brings one
  // record, not two.
  EXPECT_EQ(sdk.DroppedEvents(), 1);

  sdk.SetAnalyticsCollectionEnabled(true);
  sdk.LogEvent("Game_Start");
  const auto records = sink.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].backend, platform::kMainAnalyticsBackend);
  EXPECT_EQ(records[0].name, "Game_Start");
  // An event without parameters still carries an empty object.
  EXPECT_EQ(records[0].payload, "{}");
}

TEST(SimulatedMainAnalytics, ParametersKeepTheirOrderAndTypes) {
  platform::MemoryAnalyticsSink sink;
  engine::ServiceClock clock;
  platform::SimulatedMainAnalytics sdk(sink, clock, {.collectionEnabledAtStart = true});
  // The explicit string and integer types fix the kind of each value, so 3 is written without a
  // decimal point and the texts are quoted.
  sdk.LogEvent("paid_ad_impression", {{"ad_platform", std::string("AppLovin")},
                                      {"value", 0.25},
                                      {"count", std::int64_t{3}},
                                      {"currency", std::string("USD")}});
  ASSERT_EQ(sink.Records().size(), 1u);
  EXPECT_EQ(sink.Records()[0].payload, R"({"ad_platform":"AppLovin","value":0.25,"count":3,"currency":"USD"})");
}

TEST(SimulatedMainAnalytics, ConsentIsSentEvenBeforeCollectionAndTheLastCallWins) {
  platform::MemoryAnalyticsSink sink;
  engine::ServiceClock clock;
  platform::SimulatedMainAnalytics sdk(sink, clock);
  // Gives the four consent types one status, so the two calls below differ in nothing else.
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
  // Both calls reach the sink in order, while Consent() keeps only the latest map.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, platform::kConsentRecordName);
  EXPECT_EQ(records[0].payload,
            R"({"analytics_storage":"granted","ad_storage":"granted","ad_user_data":"granted","ad_personalization":"granted"})");
  EXPECT_EQ(records[1].payload,
            R"({"analytics_storage":"denied","ad_storage":"denied","ad_user_data":"denied","ad_personalization":"denied"})");
}

TEST(SimulatedMainAnalytics, ACheckStillPendingWhenTheSdkGoesAwayIsNeverAnswered) {
  platform::MemoryAnalyticsSink sink;
  engine::ServiceClock clock;
  bool answered = false;
  {
    // The inner scope destroys the SDK while its check is still waiting on the clock.
    platform::SimulatedMainAnalytics sdk(sink, clock, {.dependencyCheckLatency = 1s});
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
  }
  // Goes far past the latency of one second, so a callback left on the clock would have come due.
  clock.AdvanceBy(10.0);
  EXPECT_FALSE(answered);
  EXPECT_EQ(clock.Pending(), 0u);
}

}  // namespace
