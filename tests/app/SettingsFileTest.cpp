// The remote-configuration URL read from the settings file: a broken file never stops the game.
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "app/ConsentSettingsFile.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

// A wrong type, a root that is not an object, JSON cut off halfway, an empty file and a missing
// file all give an empty URL instead of an error.
TEST(SettingsFile, TheRemoteConfigUrlIsReadOrLeftEmpty) {
  const test_support::TempFolder folder("settings");
  const auto path = folder.Path() / "settings.json";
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
    // The temporary stream truncates the file and closes at the end of the statement, so the
    // contents are on disk before the next line reads them.
    std::ofstream(path) << c.contents;
    EXPECT_EQ(app::RemoteConfigUrlFromSettings(path.string()), c.url) << c.contents;
  }
  std::filesystem::remove(path);
  EXPECT_EQ(app::RemoteConfigUrlFromSettings(path.string()), "") << "missing file";
  EXPECT_EQ(app::RemoteConfigUrlFromSettings(""), "") << "no settings file";
}

// The game names the URL it fetched from in its log line; neither URL is loopback, so
// each fetch fails at once without leaving the machine.
std::string FetchedFrom(const std::string& settingsUrl, const std::string& commandLineUrl) {
  // Declared before the session, so the folder outlives everything that writes into it.
  const test_support::TempFolder folder("url");
  const auto& dir = folder.Path();
  std::ofstream(dir / "settings.json") << R"({"remoteConfig": {"url": ")" + settingsUrl + R"("}})";
  // Guards fetchLine, which the listener writes and the loop below reads, so the line may be
  // logged from any thread.
  std::mutex mutex;
  std::string fetchLine;
  const int listener = engine::log::AddListener([&](engine::log::Level, std::string_view line) {
    std::lock_guard lock(mutex);
    if (line.find("fetch from") != std::string_view::npos) fetchLine = line;
  });
  {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.settingsFile = (dir / "settings.json").string();
    options.configUrl = commandLineUrl;
    app::GameSession session(options);
    session.Boot();
    // The limit is in real time because the fetch does not follow game frames. If no line comes
    // within 20 s the result is empty, and the caller's search for a host name fails.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (bool seen = false; !seen && std::chrono::steady_clock::now() < giveUp;) {
      session.StepFrame();
      // Taken only after StepFrame. The listener locks the same mutex, so holding it during the
      // step would deadlock if the line were logged on this thread.
      std::lock_guard lock(mutex);
      seen = !fetchLine.empty();
    }
  }
  // The session is already destroyed, so nothing it logged while closing was missed, and with the
  // listener gone fetchLine can be read without the lock.
  engine::log::RemoveListener(listener);
  return fetchLine;
}

// An empty command-line URL counts as none given, which lets the one in the settings file through.
TEST(SettingsFile, TheCommandLineUrlWinsOverTheSettingsFilesAndTheFileServesWithoutOne) {
  const std::string both = FetchedFrom("http://settings.example.com/config", "http://cli.example.com/config");
  EXPECT_NE(both.find("cli.example.com"), std::string::npos) << both;
  EXPECT_EQ(both.find("settings.example.com"), std::string::npos) << both;
  const std::string fileOnly = FetchedFrom("http://settings.example.com/config", "");
  EXPECT_NE(fileOnly.find("settings.example.com"), std::string::npos) << fileOnly;
}

}  // namespace

namespace {

// The consent section wins when both name a region. A region that is not a string, or none at all,
// gives "other".
TEST(SettingsFile, ThePlayersRegionComesFromTheConsentSectionOrElseTheAdsSection) {
  const test_support::TempFolder folder("region");
  const auto path = folder.Path() / "settings.json";
  struct Case {
    const char* contents;
    const char* region;
  };
  for (const Case& c : {Case{R"({"ads": {"region": "eea"}})", "eea"},
                        Case{R"({"ads": {"region": "eea"}, "consent": {"region": "other"}})", "other"},
                        Case{R"({"ads": {"region": 3}})", "other"}, Case{R"({})", "other"}}) {
    std::ofstream(path) << c.contents;
    EXPECT_EQ(app::ConsentSettingsFromFile(path.string()).region, c.region) << c.contents;
  }
}

}  // namespace
