/*
 * Checks the tool that finds slips in a hand-written ad configuration before the game reads it.
 * The table gives it documents with one slip each and expects the line, the key path and a helpful
 * message. Two further tests cover a document with nothing wrong and the order of several
 * findings. The last group runs the command-line entry on real files and fixes its exit code and
 * printed text.
 */
#include "game/ads/RemoteConfigChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace game {
namespace {

// The line and the path must match exactly; messageHas is only a fragment, so the wording around
// it may change.
struct CheckCase {
  std::string document;
  std::size_t line;
  std::string path;
  std::string messageHas;
  // GoogleTest finds this by argument-dependent lookup and prints the document for a failed case,
  // in place of the raw bytes of the struct.
  friend void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.document; }
};

// Mind the spelling in the cases: Other_Varibles and SqaureBannerPosition are the keys the checker
// knows, and the correctly spelled forms are the slips. AdBreak_Interstitial, however, does have a
// SquareBannerPosition.
class CheckerFinding : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckerFinding, NamesLinePathAndProblem) {
  const auto findings = RemoteConfigChecker::Check(GetParam().document);
  // Exactly one finding: a slip must not draw others after it, and the reads below need an element
  // to look at.
  ASSERT_EQ(findings.size(), 1u) << GetParam().document;
  EXPECT_EQ(findings[0].line, GetParam().line);
  EXPECT_EQ(findings[0].path, GetParam().path);
  EXPECT_NE(findings[0].message.find(GetParam().messageHas), std::string::npos) << findings[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Slips, CheckerFinding,
    testing::Values(
        CheckCase{"{\n\"Banner\": {\n  \"GamePlay_Banner\": {\n    \"adType\": \"MAX\"}}}", 4,
                  "Banner.GamePlay_Banner.adType", "did you mean \"AdType\"?"},
        CheckCase{R"({"Banners": {}})", 1, "Banners", "did you mean \"Banner\"?"},
        CheckCase{R"({"Other_Variables": {}})", 1, "Other_Variables", "did you mean \"Other_Varibles\"?"},
        CheckCase{R"({"SquareBanner": {"Gameplay_SquareBanner": {"SquareBannerPosition": "TopLeft"}}})", 1,
                  "SquareBanner.Gameplay_SquareBanner.SquareBannerPosition", "did you mean \"SqaureBannerPosition\"?"},
        CheckCase{R"({"Other_Varibles": {"AdBreakAdTimer": 5}})", 1, "Other_Varibles.AdBreakAdTimer",
                  "belongs at AdBreak_Interstitial.AdBreakAdTimer"},
        CheckCase{R"({"Zebra": 1})", 1, "Zebra", "nearest known key"},
        CheckCase{"{\n\n\"RateUs_Panel\": {\"ShowAfterLevel\": \"3\"}}", 3, "RateUs_Panel.ShowAfterLevel",
                  "expected a 32-bit integer, got a string"},
        CheckCase{R"({"RateUs_Panel": {"ShowAfterLevel": 4294967296}})", 1, "RateUs_Panel.ShowAfterLevel",
                  "out of range"},
        CheckCase{R"({"Banner": {"GamePlay_Banner": {"AdType": "Max"}}})", 1, "Banner.GamePlay_Banner.AdType",
                  R"("Max" is not one of "Admob", "MAX")"},
        CheckCase{R"({"Banner": {"GamePlay_Banner": {"AdType": "TimerAd"}}})", 1, "Banner.GamePlay_Banner.AdType",
                  "not one of"},
        CheckCase{R"({"Rewarded": {"Revive_Rewarded": {"AdType": "TimerAd"}}})", 1, "Rewarded.Revive_Rewarded.AdType",
                  "not one of"},
        CheckCase{R"({"Banner": {"GamePlay_Banner": {"AdSize": "banner"}}})", 1, "Banner.GamePlay_Banner.AdSize",
                  "\"Collapsible\""},
        CheckCase{R"({"AdBreak_Interstitial": {"SquareBannerPosition": "Top"}})", 1,
                  "AdBreak_Interstitial.SquareBannerPosition", "\"BottomRight\""},
        CheckCase{R"({"AdBreak_Interstitial": {"AdBreakSqaureBannerType": "TimerAd"}})", 1,
                  "AdBreak_Interstitial.AdBreakSqaureBannerType", "not one of"},
        CheckCase{"{\"Banner\": {\"MainMenuScreen_Banner\": {\"AdType\": \"MAX\"}, \"GamePlay_Banner\": {\"AdType\": \"MAX\",\n"
                  "\"AdType\": \"Admob\"}}}", 2,
                  "Banner.GamePlay_Banner.AdType", "duplicate key; the game takes the last value"},
        CheckCase{R"({"Banner": {"GamePlay_Banner": {}}, "Banner": {}})", 1, "Banner", "duplicate key"},
        CheckCase{"{\n\"Banner\": {\n", 3, "Banner", "not valid JSON"},
        CheckCase{"[1, 2]", 1, "", "not an object"}));

TEST(RemoteConfigChecker, AcceptsEveryAllowedTextWhereItIsAllowed) {
  // One document holds many allowed values, so a single false finding fails the test. A timer may
  // have a fraction (30.5), unlike ShowAfterLevel, which must be an integer.
  EXPECT_TRUE(RemoteConfigChecker::Check(R"({
    "Interstitial": {"PauseHome_Interstitial": {"AdStatus": false, "AdType": "TimerAd"}},
    "AdBreak_Interstitial": {"AdType": "TimerAd", "BannerAdSize": "Collapsible", "BannerPosition": "BottomCenter",
                             "AdBreakBannerType": "Admob", "AdBreakPanelTimer": 20, "AdBreakAdTimer": 30.5},
    "AppOpen": {"OnPause_AppOpen": {"AdType": "MAX"}},
    "Banner": {"GamePlay_Banner": {"AdSize": "Adaptive", "BannerPosition": "CenterRight"}},
    "RateUs_Panel": {"ShowPanel": true, "ShowAfterLevel": 3}})")
                  .empty());
}

TEST(RemoteConfigChecker, ListsEveryFindingInDocumentOrder) {
  const auto findings = RemoteConfigChecker::Check(
      "{\n"
      "  \"Banner\": {\n"
      "    \"GamePlay_Banner\": {\"AdStatus\": \"true\", \"Adtype\": \"MAX\"},\n"
      "    \"GameFail_Banner\": {\"BannerPosition\": \"Bottom\"}\n"
      "  },\n"
      "  \"DelayAds_Work\": {\"DelayTimer\": [true]}\n"
      "}\n");
  ASSERT_EQ(findings.size(), 4u);
  EXPECT_EQ(findings[0].path, "Banner.GamePlay_Banner.AdStatus");
  EXPECT_EQ(findings[1].path, "Banner.GamePlay_Banner.Adtype");
  EXPECT_EQ(findings[2].path, "Banner.GameFail_Banner.BannerPosition");
  EXPECT_EQ(findings[3].path, "DelayAds_Work.DelayTimer");
  // Compared as whole lists, so a failure prints all four lines at once.
  EXPECT_EQ((std::vector<std::size_t>{findings[0].line, findings[1].line, findings[2].line, findings[3].line}),
            (std::vector<std::size_t>{3, 3, 4, 6}));
}

class RunConfigCheckFile : public testing::Test {
 protected:
  std::string Write(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(path_) << text;
    return path_.string();
  }
  // Must stay above path_, which is built from it; the folder then lasts as long as the test.
  test_support::TempFolder folder_{"check"};
  std::filesystem::path path_ = folder_.Path() / "placements.json";
};

TEST_F(RunConfigCheckFile, CleanDocumentExitsZero) {
  std::ostringstream out;
  const auto file = Write(R"({"DelayAds_Work": {"DelayTimer": true, "AdsDelay_Timer": 30}})");
  // The exit code lets a script tell a good document from a faulty one without reading the text.
  EXPECT_EQ(RunConfigCheck(file, out), 0);
  EXPECT_EQ(out.str(), file + ": no problems found\n");
}

TEST_F(RunConfigCheckFile, FindingsExitOneWithOneLineEach) {
  std::ostringstream out;
  const auto file = Write("{\n  \"banner\": {}\n}\n");
  EXPECT_EQ(RunConfigCheck(file, out), 1);
  // The form is file:line: path: message, as compilers print it, with the slip found on the second
  // line.
  EXPECT_EQ(out.str(), file + ":2: banner: unknown key, the game ignores it; did you mean \"Banner\"?\n");
}

TEST_F(RunConfigCheckFile, MissingFileExitsOne) {
  std::ostringstream out;
  // An unreadable file gives the same exit code as findings do, so only the message tells the two
  // apart.
  EXPECT_EQ(RunConfigCheck(path_.string() + ".absent", out), 1);
  EXPECT_NE(out.str().find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace game
