/*
 * Checks by table which links may be opened, then what an opener does with them when it runs
 * headless: an accepted link is recorded in Opened(), a refused one returns false and logs a
 * warning.
 */
#include "platform/device/OpenUrl.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

TEST(OpenUrl, OnlyPlainWebLinksAreAllowed) {
  struct Case {
    std::string url;
    bool allowed;
  };
  // The refused web links fail for a missing host, a user part before the host, a space, a line
  // break, shell characters or sheer length. An app id needs at least two parts separated by dots,
  // none of them empty or starting with a digit: `com.example.game_2` passes, while `game`,
  // `com..game` and `com.1game` do not.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example.game", true},
      {"HTTP://example.com", true},
      {"https://example.com:8443/a#b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"steam://run/1", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user@evil.example", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/'$(rm)'", false},
      {"", false},
      {"https://example.com/" + std::string(3000, 'a'), false},
      // The store's own page for one app, and nothing that merely starts like it.
      {"market://details?id=com.pedalrush.game", true},
      {"market://details?id=com.example.game_2", true},
      {"market://details?id=game", false},
      {"market://details?id=com..game", false},
      {"market://details?id=com.game.", false},
      {"market://details?id=com.1game", false},
      {"market://details?id=com.game&url=file:///etc/passwd", false},
      {"market://details?id=com.game/../x", false},
      {"market://search?q=pedal", false},
      {"market://details?id=", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenUrl::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(OpenUrl, HeadlessRecordsAcceptedLinksAndReportsRefusals) {
  engine::log::SetQuiet(true);
  std::vector<std::string> warnings;
  // The listener holds `warnings` by reference and the log outlives this test, so it must be
  // removed before the test ends. It still hears lines while the log is quiet, which the count
  // below relies on.
  const int id = engine::log::AddListener([&](engine::log::Level level, std::string_view line) {
    if (level == engine::log::Level::Warning) warnings.emplace_back(line);
  });
  OpenUrl opener;
  EXPECT_TRUE(opener.Open("https://example.com/rate"));
  EXPECT_FALSE(opener.Open("file:///tmp/x"));
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/rate"});
  // Two links were tried and only the refused one may warn; lines of other levels are filtered out
  // by the listener.
  EXPECT_EQ(warnings.size(), 1u);
  engine::log::RemoveListener(id);
  engine::log::SetQuiet(false);
}

}  // namespace
}  // namespace platform
