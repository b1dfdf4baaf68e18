/*
 * Checks how AnalyticsSettings turns JSON into typed settings and then into outbox options.
 * FromJson takes the analytics object itself, while FromFile first looks it up in a larger
 * settings file. Bad input of either kind must fall back to the defaults without raising an error.
 */
#include "platform/analytics/AnalyticsSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

TEST(AnalyticsSettings, ReadsEveryKeyOfTheSettingsFile) {
  // The numbers all differ, so two keys read into each other's fields would show up.
  const auto settings = platform::AnalyticsSettings::FromJson(nlohmann::json::parse(R"({
    "dependenciesAvailable": false, "dependencyCheckLatencyMs": 5, "collectorUrl": "http://127.0.0.1:8080/c",
    "maxRows": 10, "uploadBatch": 3, "uploadLingerMs": 7, "backoffFirstMs": 11, "backoffMaxMs": 13})"));
  EXPECT_FALSE(settings.main.dependenciesAvailable);
  EXPECT_EQ(settings.main.dependencyCheckLatency, 5ms);
  const auto options = settings.Outbox("/tmp/x", nullptr);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.collectorUrl, "http://127.0.0.1:8080/c");
  EXPECT_EQ(options.maxRows, 10);
  EXPECT_EQ(options.uploadBatch, 3u);
  EXPECT_EQ(options.uploadLinger, 7ms);
  EXPECT_EQ(options.backoffFirst, 11ms);
  EXPECT_EQ(options.backoffMax, 13ms);
}

TEST(AnalyticsSettings, MissingOrMistypedKeysKeepTheDefaults) {
  const platform::AnalyticsSettings defaults;
  // The cases are an empty object, a value that is no object, and known keys with values of the
  // wrong type.
  for (const char* text : {R"({})", R"([1,2])", R"({"dependenciesAvailable": "no", "maxRows": "many"})"}) {
    const auto settings = platform::AnalyticsSettings::FromJson(nlohmann::json::parse(text));
    EXPECT_TRUE(settings.main.dependenciesAvailable) << text;
    EXPECT_EQ(settings.maxRows, defaults.maxRows) << text;
  }
}

TEST(AnalyticsSettings, AFileIsReadFromItsAnalyticsObjectAndABrokenOneGivesTheDefaults) {
  test_support::TempFolder dir;
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(dir.Path() / name) << text;
    return dir.Path() / name;
  };
  const auto good = write("good.json", R"({"ads": {}, "analytics": {"dependenciesAvailable": false}})");
  EXPECT_FALSE(platform::AnalyticsSettings::FromFile(good).main.dependenciesAvailable);
  // In turn: no path, no such file, text that is not JSON, JSON that is not an object, and an
  // object without the analytics key.
  for (const auto& file : {std::filesystem::path{}, dir.Path() / "missing.json", write("bad.json", "{not json"),
                           write("list.json", "[]"), write("other.json", R"({"ads": {}})")}) {
    EXPECT_TRUE(platform::AnalyticsSettings::FromFile(file).main.dependenciesAvailable) << file;
  }
}

}  // namespace
