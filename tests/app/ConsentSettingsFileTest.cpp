/*
 * Each case writes its JSON over the same temporary file, reads it back and compares the consent
 * region and the injected show error.
 */
#include "app/ConsentSettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

struct Case {
  const char* json;
  const char* region;
  const char* showError;
};

TEST(ConsentSettingsFile, RegionAndInjectedErrorsComeFromTheConsentSectionFirst) {
  // The last three rows give a number as region, a string in place of the section, and text that
  // is not JSON; each must end in "other" with no error text.
  const Case cases[] = {
      {R"({})", "other", ""},
      {R"({"ads": {"region": "eea"}})", "eea", ""},
      {R"({"ads": {"region": "eea"}, "consent": {"region": "other"}})", "other", ""},
      {R"({"consent": {"region": "eea", "showError": "cannot show"}})", "eea", "cannot show"},
      {R"({"consent": {"region": 3}})", "other", ""},
      {R"({"consent": "eea"})", "other", ""},
      {R"(not json)", "other", ""},
  };
  engine::log::SetQuiet(true);
  const test_support::TempFolder folder("consent-settings");
  const auto file = folder.Path() / "settings.json";
  for (const auto& c : cases) {
    // The unnamed stream closes at the semicolon, so the text is on disk before it is read.
    std::ofstream(file) << c.json;
    const auto settings = app::ConsentSettingsFromFile(file.string());
    EXPECT_EQ(settings.region, c.region) << c.json;
    EXPECT_EQ(settings.showError, c.showError) << c.json;
  }
  EXPECT_EQ(app::ConsentSettingsFromFile("").region, "other");
  EXPECT_EQ(app::ConsentSettingsFromFile((file.string() + ".missing")).region, "other");
  engine::log::SetQuiet(false);
}

}  // namespace
