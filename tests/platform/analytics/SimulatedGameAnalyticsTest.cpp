/*
 * Pins the exact records that the simulated game-analytics SDK hands to its sink. A table drives
 * one SDK call per case against a fresh in-memory sink and compares the back end, event name and
 * JSON payload as text, so member order and number format count too. Separate tests cover state
 * that lasts between calls: whether impressions have been subscribed to, and whether the SDK is
 * initialized.
 */
#include "platform/analytics/SimulatedGameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/analytics/MemoryAnalyticsSink.h"

namespace {

using platform::AdAction;
using platform::AdType;
using platform::GameAnalyticsSdk;
using platform::ProgressionStatus;
using platform::ResourceFlow;

struct WireCase {
  // Becomes part of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores.
  const char* label;
  // Takes the interface, so a case can use only calls declared there and not those of the
  // simulation alone.
  std::function<void(GameAnalyticsSdk&)> call;
  const char* name;
  const char* payload;
};

class GameAnalyticsWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(GameAnalyticsWire, EachCallBecomesOneEventInTheSdksShape) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedGameAnalytics sdk(sink);
  GetParam().call(sdk);
  const auto records = sink.Records();
  // Exactly one record per call; the ASSERT also guards the indexing below.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].backend, platform::kGameAnalyticsBackend);
  EXPECT_EQ(records[0].name, GetParam().name);
  EXPECT_EQ(records[0].payload, GetParam().payload);
}

// Texts are joined with colons, and an empty last text still leaves its colon, as in
// Sink:Coins:Upgrade: with nothing after it. A score is a number in a member of its own, while the
// text 12.5 joins the id. A resource amount is written as a floating-point number, so 50 becomes
// 50.0 and stays positive for a sink; the business amount stays the integer 199.
INSTANTIATE_TEST_SUITE_P(
    Calls, GameAnalyticsWire,
    ::testing::Values(
        WireCase{"design", [](GameAnalyticsSdk& sdk) { sdk.NewDesignEvent("GA Is Working Properly"); }, "design",
                 R"({"event_id":"GA Is Working Properly"})"},
        WireCase{"progression_one_text",
                 [](GameAnalyticsSdk& sdk) { sdk.NewProgressionEvent(ProgressionStatus::Start, "Start_Level_3"); },
                 "progression", R"({"event_id":"Start:Start_Level_3"})"},
        WireCase{"progression_two_texts",
                 [](GameAnalyticsSdk& sdk) { sdk.NewProgressionEvent(ProgressionStatus::Complete, "Jump", "12.5"); },
                 "progression", R"({"event_id":"Complete:Jump:12.5"})"},
        WireCase{"progression_score",
                 [](GameAnalyticsSdk& sdk) { sdk.NewProgressionEvent(ProgressionStatus::Fail, "Failed_Level_7", 125); },
                 "progression", R"({"event_id":"Fail:Failed_Level_7","score":125})"},
        WireCase{"resource_sink",
                 [](GameAnalyticsSdk& sdk) { sdk.NewResourceEvent(ResourceFlow::Sink, "Coins", 50, "Upgrade", ""); },
                 "resource", R"({"event_id":"Sink:Coins:Upgrade:","amount":50.0})"},
        WireCase{"resource_source",
                 [](GameAnalyticsSdk& sdk) { sdk.NewResourceEvent(ResourceFlow::Source, "Coins", 12.5f, "Win", ""); },
                 "resource", R"({"event_id":"Source:Coins:Win:","amount":12.5})"},
        WireCase{"business",
                 [](GameAnalyticsSdk& sdk) { sdk.NewBusinessEvent("USD", 199, "IAP Purchase", "car_7", "Truck"); },
                 "business", R"({"event_id":"IAP Purchase:car_7","amount":199,"currency":"USD","cart_type":"Truck"})"},
        WireCase{"ad",
                 [](GameAnalyticsSdk& sdk) {
                   // The two enum values are written in lower case with underscores, failed_show
                   // and rewarded_video, while the texts pass through unchanged.
                   sdk.NewAdEvent(AdAction::FailedShow, AdType::RewardedVideo, "admob", "Unlock_Car");
                 },
                 "ads",
                 R"({"ad_action":"failed_show","ad_type":"rewarded_video","ad_sdk_name":"admob","ad_placement":"Unlock_Car"})"},
        WireCase{"quote_in_text", [](GameAnalyticsSdk& sdk) { sdk.NewDesignEvent(R"(a"b)"); }, "design",
                 R"({"event_id":"a\"b"})"}),
    [](const ::testing::TestParamInfo<WireCase>& p) { return std::string(p.param.label); });

TEST(SimulatedGameAnalytics, ImpressionsAreForwardedOnlyOnceSubscribed) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedGameAnalytics sdk(sink);
  // The revenue of 0.5 is exact in binary, so the expected text does not depend on rounding.
  const platform::AdImpression impression{.adNetwork = "AppLovin",
                                          .adUnit = "unit-1",
                                          .adFormat = "INTER",
                                          .placement = "GameOver",
                                          .revenue = 0.5,
                                          .currency = "USD"};
  // Reported before subscribing, so it is discarded and not held back: after the subscription the
  // sink has one record, not two.
  sdk.ReportImpression(impression);
  EXPECT_TRUE(sink.Records().empty());
  sdk.SubscribeMaxImpressions();
  sdk.ReportImpression(impression);
  const auto records = sink.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "impression");
  // The outer network name is the fixed text max, while the network from the impression appears
  // inside impression_data.
  EXPECT_EQ(records[0].payload,
            R"({"ad_network_name":"max","impression_data":{"network_name":"AppLovin","ad_unit_id":"unit-1",)"
            R"("ad_format":"INTER","placement":"GameOver","revenue":0.5,"currency":"USD"}})");
}

TEST(SimulatedGameAnalytics, InitialisingTwiceIsHarmless) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedGameAnalytics sdk(sink);
  EXPECT_FALSE(sdk.IsInitialized());
  sdk.Initialize();
  sdk.Initialize();
  EXPECT_TRUE(sdk.IsInitialized());
  // Initializing changes only the SDK's own state and puts no record in the sink.
  EXPECT_TRUE(sink.Records().empty());
}

}  // namespace
