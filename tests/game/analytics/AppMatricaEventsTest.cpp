/*
 * Calls the static AppMatricaEvents functions against a simulated report SDK whose output lands in
 * an in-memory sink, then compares the recorded names, JSON payloads and buffer sends. The events
 * reach the SDK through a global binding in AppMatrica rather than through an argument, so the
 * fixture binds its SDK before a test and clears the binding afterwards. The last test skips the
 * fixture to see what happens with nothing bound.
 */
#include "game/analytics/AppMatricaEvents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/analytics/AppMatrica.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/analytics/SimulatedReportAnalytics.h"

namespace {

using game::AppMatricaEvents;

class AppMatricaEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { game::AppMatrica::Bind(&sdk_); }
  // The binding outlives the fixture, so without this reset it would point at a destroyed sdk_.
  // The unbound test below also relies on it when it asserts that nothing is bound at its start.
  void TearDown() override { game::AppMatrica::Bind(nullptr); }

  // Declared before sdk_, because sdk_ is constructed with this sink and must be destroyed before
  // it.
  platform::MemoryAnalyticsSink sink_;
  platform::SimulatedReportAnalytics sdk_{sink_};
};

struct ListCase {
  std::vector<std::string> data;
  const char* json;
};

class ReportLists : public AppMatricaEventsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ReportLists, BecomeOneGameEventsReportWithNestedJsonThenFlush) {
  AppMatricaEvents::Log_Design_Event(GetParam().data);
  const auto records = sink_.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "GameEvents");
  EXPECT_EQ(records[0].payload, GetParam().json);
  EXPECT_TRUE(nlohmann::json::accept(records[0].payload)) << records[0].payload;
  EXPECT_EQ(sdk_.BufferSends(), 1);
}

// The last item becomes a string value and the items before it become nested keys. Four items
// therefore give three nested objects around "City_Free_Level_4", two items give one object, and a
// single item gives a bare JSON string with no object at all.
INSTANTIATE_TEST_SUITE_P(
    Lists, ReportLists,
    ::testing::Values(ListCase{{"Open_First"}, R"("Open_First")"},
                      ListCase{{"Design", "Open_First"}, R"({"Design":"Open_First"})"},
                      ListCase{{"Progression", "Mode_Free", "Env_City", "City_Free_Level_4"},
                               R"({"Progression":{"Mode_Free":{"Env_City":"City_Free_Level_4"}}})"},
                      // A quote or backslash is escaped; it can neither break nor extend the object.
                      ListCase{{"Design", R"(a"b)", R"(c\)"}, R"({"Design":{"a\"b":"c\\"}})"}));

// Two empty lists leave the sink empty yet count two buffer sends, so the flush does not depend on
// a report having been made.
TEST_F(AppMatricaEventsTest, AnEmptyListReportsNothingButStillFlushes) {
  AppMatricaEvents::Log_Design_Event({});
  AppMatricaEvents::Log_Progression_Event({});
  EXPECT_TRUE(sink_.Records().empty());
  EXPECT_EQ(sdk_.BufferSends(), 2);
  EXPECT_TRUE(AppMatricaEvents::IsNullOrEmpty(nullptr));
}

// Unlike the Log_ calls, ReportCustomEvent does not flush: the count stays at 0 even though the
// Extra report is recorded. The empty list in the second call adds no record.
TEST_F(AppMatricaEventsTest, ACustomReportIsNamedAfterItsTypeAndWaitsForTheSdksSchedule) {
  AppMatricaEvents::ReportCustomEvent(AppMatricaEvents::AnalyticsType::Extra, {"Design", "x"});
  AppMatricaEvents::ReportCustomEvent(AppMatricaEvents::AnalyticsType::GameEvents, {});
  const auto records = sink_.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Extra");
  EXPECT_EQ(records[0].payload, R"({"Design":"x"})");
  EXPECT_EQ(sdk_.BufferSends(), 0);
}

TEST_F(AppMatricaEventsTest, AnAdPlacementReportNamesTheFormatAndThePlacement) {
  using Format = AppMatricaEvents::AdFormat;
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::AppOpen, "RateUs_AppOpen_Ad");
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_MREC, "GamePlay_SquareBanner");
  const auto records = sink_.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Ads_Placements");
  EXPECT_EQ(records[0].payload, R"({"AppOpen":"RateUs_AppOpen_Ad"})");
  EXPECT_EQ(records[1].payload, R"({"Max_MREC":"GamePlay_SquareBanner"})");
  EXPECT_EQ(sdk_.BufferSends(), 2);
}

// The names serve as JSON keys in the placement reports, so renaming an enumerator's text changes
// the reported data.
TEST_F(AppMatricaEventsTest, EveryFormatIsNamedAsItsEnumerator) {
  using Format = AppMatricaEvents::AdFormat;
  const std::vector<std::pair<Format, const char*>> names = {
      {Format::Admob_Banner, "Admob_Banner"},         {Format::Max_Banner, "Max_Banner"},
      {Format::Admob_SquareBanner, "Admob_SquareBanner"}, {Format::Max_MREC, "Max_MREC"},
      {Format::Admob_Interstitial, "Admob_Interstitial"}, {Format::Max_Interstitial, "Max_Interstitial"},
      {Format::Admob_Rewarded, "Admob_Rewarded"},     {Format::Max_Rewarded, "Max_Rewarded"},
      {Format::AppOpen, "AppOpen"}};
  for (const auto& [format, name] : names) EXPECT_EQ(AppMatricaEvents::Name(format), name);
}

// A plain TEST, so no fixture has bound an SDK beforehand.
TEST(AppMatricaEventsUnbound, WithoutAReportSdkEveryCallIsDropped) {
  ASSERT_EQ(game::AppMatrica::Bound(), nullptr);
  AppMatricaEvents::Log_Design_Event({"Design", "Open_First"});
  AppMatricaEvents::Log_AppMatrica_Ad_Event(AppMatricaEvents::AdFormat::AppOpen, "x");
  // Dropped, not held back: an SDK bound afterwards hears only of what came after it.
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedReportAnalytics sdk{sink};
  game::AppMatrica::Bind(&sdk);
  AppMatricaEvents::Log_Design_Event({"Design", "After"});
  game::AppMatrica::Bind(nullptr);
  const auto records = sink.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].payload, R"({"Design":"After"})");
  EXPECT_EQ(sdk.BufferSends(), 1);
}

}  // namespace
