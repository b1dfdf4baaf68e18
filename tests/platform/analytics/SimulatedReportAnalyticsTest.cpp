/*
 * Drives the simulated report SDK with an in-memory sink behind it. Reported events are read back
 * from the sink as records, in call order, while buffer sends show up only in the two counters.
 */
#include "platform/analytics/SimulatedReportAnalytics.h"

#include <gtest/gtest.h>

#include "platform/analytics/MemoryAnalyticsSink.h"

namespace {

TEST(SimulatedReportAnalytics, KeepsTheJsonTextByteForByte) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedReportAnalytics sdk(sink);
  sdk.ReportEvent("GameEvents", R"({"Progression":{"Start_Level_3":"Start"}})");
  sdk.ReportEvent("Ads_Placements", R"({"AppOpen":"RateUs_AppOpen_Ad"})");
  const auto records = sink.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].backend, platform::kReportAnalyticsBackend);
  EXPECT_EQ(records[0].name, "GameEvents");
  // Compared as raw text, so parsing the JSON and writing it out again with other spacing or key
  // order would fail here.
  EXPECT_EQ(records[0].payload, R"({"Progression":{"Start_Level_3":"Start"}})");
  EXPECT_EQ(records[1].name, "Ads_Placements");
  EXPECT_EQ(records[1].payload, R"({"AppOpen":"RateUs_AppOpen_Ad"})");
}

TEST(SimulatedReportAnalytics, SendingTheBufferAsksForAnUploadAndSendsNoEvent) {
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedReportAnalytics sdk(sink);
  sdk.SendEventsBuffer();
  sdk.SendEventsBuffer();
  EXPECT_EQ(sdk.BufferSends(), 2);
  // Two sends give two upload requests: they are not merged, even with no event in between.
  EXPECT_EQ(sink.UploadRequests(), 2);
  EXPECT_TRUE(sink.Records().empty());
}

}  // namespace
