// The remote-configuration URL read from the settings file: a broken file never stops the game.
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(SettingsFile, TheRemoteConfigUrlIsReadOrLeftEmpty) {
  const auto path = std::filesystem::temp_directory_path() / ("pedalrush-settings-" + std::to_string(::getpid()));
  struct Case {
    const char* contents;
    const char* url;
  };
  const Case cases[] = {
      {R"({"remoteConfig": {"url": "https://config.example.com/pedalrush"}})", "https://config.example.com/pedalrush"},
      {R"({"analytics": {"maxRows": 10}})", ""},
      {R"({"remoteConfig": {"url": 42}})", ""},
      {R"({"remoteConfig": "https://config.example.com"})", ""},
      {R"([1, 2])", ""},
      {R"({"remoteConfig": {"url": )", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::ofstream(path) << c.contents;
    EXPECT_EQ(app::RemoteConfigUrlFromSettings(path.string()), c.url) << c.contents;
  }
  std::filesystem::remove(path);
  EXPECT_EQ(app::RemoteConfigUrlFromSettings(path.string()), "") << "missing file";
  EXPECT_EQ(app::RemoteConfigUrlFromSettings(""), "") << "no settings file";
}

}  // namespace
