/*
 * Checks how the texts of a served configuration become banner places and sizes, and which ad
 * event each banner placement sends. The first two tests call the mapping methods directly, row by
 * row. The fixture tests serve a JSON record, call a placement's show method, and then read the
 * mapped fields, the collected log lines and the list of events. That list keeps growing within a
 * test, so later expectations include the events of earlier calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlacementRig.h"

namespace placement_test {
namespace {

using game::AdmobAdPosition;
using platform::ScreenAnchor;

// One row gives a position text and the results expected from it. The first network's banner and
// square banner share one expected place, while the mediation banner and view have their own
// because their defaults differ.
struct PositionCase {
  const char* text;
  AdmobAdPosition admob;
  ScreenAnchor maxBanner;
  ScreenAnchor maxView;
};

// Centre-left and centre-right have no first-network place; an unknown text falls to each
// network's default, which for the mediation banner alone is top-centre.
const PositionCase kPositions[] = {
    {"CenterLeft", AdmobAdPosition::TopLeft, ScreenAnchor::CenterLeft, ScreenAnchor::CenterLeft},
    {"CenterRight", AdmobAdPosition::TopLeft, ScreenAnchor::CenterRight, ScreenAnchor::CenterRight},
    {"TopCenter", AdmobAdPosition::Top, ScreenAnchor::TopCenter, ScreenAnchor::TopCenter},
    {"BottomCenter", AdmobAdPosition::Bottom, ScreenAnchor::BottomCenter, ScreenAnchor::BottomCenter},
    {"Center", AdmobAdPosition::Center, ScreenAnchor::Centered, ScreenAnchor::Centered},
    {"bottomcenter", AdmobAdPosition::TopLeft, ScreenAnchor::TopCenter, ScreenAnchor::TopLeft},
    {"", AdmobAdPosition::TopLeft, ScreenAnchor::TopCenter, ScreenAnchor::TopLeft},
};

// Each row runs all four mappings on the same rig, so values left by the row before would hide a
// mapping that does nothing unless they are overwritten first.
TEST(BannerMappings, EveryPositionTextLandsWhereEachNetworkPutsIt) {
  PlacementRig rig;
  auto& r = *rig.remote;
  for (const auto& c : kPositions) {
    // Start each row away from its expected values, so a mapping that writes nothing shows.
    r.Admob_Banner_adPosition = r.Admob_SquareBanner_adPosition = AdmobAdPosition::BottomRight;
    r.Max_Banner_Position = r.Max_SquareBanner_Position = ScreenAnchor::BottomLeft;
    // A row that expects the starting value itself would pass without any write, so it gets
    // another starting value.
    if (c.admob == AdmobAdPosition::BottomRight) r.Admob_Banner_adPosition = r.Admob_SquareBanner_adPosition = AdmobAdPosition::Top;
    if (c.maxBanner == ScreenAnchor::BottomLeft) r.Max_Banner_Position = r.Max_SquareBanner_Position = ScreenAnchor::TopRight;
    r.Admob_BannerPositon(c.text);
    r.Admob_Square_BannerPositon(c.text);
    r.Max_BannerPositon(c.text);
    r.Max_Square_BannerPositon(c.text);
    EXPECT_EQ(r.Admob_Banner_adPosition, c.admob) << c.text;
    EXPECT_EQ(r.Admob_SquareBanner_adPosition, c.admob) << c.text;
    EXPECT_EQ(r.Max_Banner_Position, c.maxBanner) << c.text;
    EXPECT_EQ(r.Max_SquareBanner_Position, c.maxView) << c.text;
  }
}

TEST(BannerMappings, SizeTextsGiveTheNetworkSizeAndOnlyCollapsibleAsksForCollapsible) {
  struct Case {
    const char* text;
    platform::AdViewSize size;
    bool collapsible;
  };
  // Matching is by exact case: "Collapsible" sets the flag, while "collapsible" is treated like
  // the unknown "Huge" and gives a standard banner with the flag off.
  const Case cases[] = {{"Banner", platform::kStandardBanner, false},
                        {"Adaptive", platform::kAnchoredAdaptiveBanner, false},
                        {"Smart", platform::kSmartBanner, false},
                        {"Collapsible", platform::kStandardBanner, true},
                        {"collapsible", platform::kStandardBanner, false},
                        {"Huge", platform::kStandardBanner, false}};
  PlacementRig rig;
  for (const auto& c : cases) {
    // The flag starts as the opposite of the expected one and the size as a medium rectangle,
    // which no row expects, so both must be written by the call.
    rig.remote->Collapsible_Banner = !c.collapsible;
    rig.remote->Banner_adSize = platform::kMediumRectangle;
    rig.remote->Admob_BannerSize(c.text);
    EXPECT_EQ(rig.remote->Banner_adSize, c.size) << c.text;
    EXPECT_EQ(rig.remote->Collapsible_Banner, c.collapsible) << c.text;
  }
}

// Adds a log listener to the rig for the tests that tell paths apart by a logged line. The rig is
// built before the listener is added, so lines logged during its construction are not collected.
class BannerPlacements : public testing::Test {
 protected:
  BannerPlacements() {
    logId = engine::log::AddListener([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  // The listener captures this object, so it has to be removed before the collected lines are
  // destroyed. The destructor's body runs before the members go, which gives that order.
  ~BannerPlacements() override { engine::log::RemoveListener(logId); }

  // Compares whole lines, so a changed word or full stop in the logged text counts as not logged.
  bool Logged(const std::string& line) const {
    for (const auto& l : lines) {
      if (l == line) return true;
    }
    return false;
  }

  PlacementRig rig;
  std::vector<std::string> lines;
  int logId = 0;
};

TEST_F(BannerPlacements, MediationBannerNotLoadedYetIsServedByTheFirstNetworkUnderTheMediationEvent) {
  rig.Serve(R"({"Banner":{"GamePlay_Banner":{"AdStatus":true,"AdType":"MAX","AdSize":"Adaptive","BannerPosition":"BottomCenter"}}})");
  // With the mediation banner marked as not loaded, the request takes the fallback path, although
  // the record names MAX.
  rig.max->BannerLoaded = false;
  rig.remote->Show_GamePlay_Banner_Ad();
  // The fallback maps the record's place and size into the first network's fields: BottomCenter
  // becomes Bottom and Adaptive the anchored adaptive size.
  EXPECT_EQ(rig.remote->Admob_Banner_adPosition, AdmobAdPosition::Bottom);
  EXPECT_EQ(rig.remote->Banner_adSize, platform::kAnchoredAdaptiveBanner);
  EXPECT_TRUE(Logged("Max Banner Not Loaded Till Now. Showing Admob Banner."));
  EXPECT_EQ(rig.AdEvents(), std::vector<std::string>{PlacementRig::Event("Max_Banner", "GamePlay_Banner")});
}

TEST_F(BannerPlacements, LoadedMediationBannerMovesToItsMappedPlace) {
  rig.Serve(R"({"Banner":{"GamePlay_Banner":{"AdStatus":true,"AdType":"MAX","BannerPosition":"BottomCenter"}}})");
  rig.max->BannerLoaded = true;
  rig.remote->Show_GamePlay_Banner_Ad();
  EXPECT_EQ(rig.remote->Max_Banner_Position, ScreenAnchor::BottomCenter);
  // The event is the same with and without the fallback, so the missing log line is what shows
  // that the mediation banner itself was used.
  EXPECT_FALSE(Logged("Max Banner Not Loaded Till Now. Showing Admob Banner."));
  EXPECT_EQ(rig.AdEvents(), std::vector<std::string>{PlacementRig::Event("Max_Banner", "GamePlay_Banner")});
}

TEST_F(BannerPlacements, CollapsibleSurvivesDirectBannersUntilTheNextPlacementSize) {
  rig.Serve(R"({"Banner":{"GameComplete_Banner":{"AdStatus":true,"AdType":"Admob","AdSize":"Collapsible","BannerPosition":"TopCenter"},
                          "GamePlay_Banner":{"AdStatus":true,"AdType":"Admob","AdSize":"Banner"}}})");
  rig.remote->Show_GameComplete_Banner_Ad();
  EXPECT_TRUE(rig.remote->Collapsible_Banner);
  EXPECT_EQ(rig.remote->Admob_Banner_adPosition, AdmobAdPosition::Top);
  // Collapsible has no size of its own: it is the standard banner size together with the flag, so
  // both are checked.
  EXPECT_EQ(rig.remote->Banner_adSize, platform::kStandardBanner);
  rig.remote->Show_Admob_Banner_Bottom();
  EXPECT_TRUE(rig.remote->Collapsible_Banner) << "only a placement's size mapping changes the flag";
  // This placement's size text is "Banner", and mapping it is what turns the flag off again.
  rig.remote->Show_GamePlay_Banner_Ad();
  EXPECT_FALSE(rig.remote->Collapsible_Banner);
  EXPECT_EQ(rig.AdEvents(), (std::vector<std::string>{PlacementRig::Event("Admob_Banner", "GameComplete_Banner"),
                                                      PlacementRig::Event("Admob_Banner", "Direct_Banner"),
                                                      PlacementRig::Event("Admob_Banner", "GamePlay_Banner")}));
}

TEST_F(BannerPlacements, InactivePlacementsAndAFailingMemoryGateSendNothing) {
  // Three different switches are turned off here: a banner placement's own status, and the ad
  // break's separate settings for its banner and its square banner.
  rig.Serve(R"({"Banner":{"GameFail_Banner":{"AdStatus":false}},
                "AdBreak_Interstitial":{"AdBreakBanner":false,"AdBreakSquareBanner":false}})");
  rig.remote->Show_GameFail_Banner_Ad();
  rig.remote->Show_AdBreak_Banner_Ad();
  rig.remote->Show_AdBreakPanel_SquareBanner_Ad();
  rig.StarveMemory();
  rig.remote->Show_GamePlay_Banner_Ad();
  rig.remote->Show_Gameplay_SquareBanner_Ad();
  // Checked once after all five calls, so an event from a switched-off placement or from one
  // blocked by short memory fails the test alike.
  EXPECT_TRUE(rig.AdEvents().empty());
}

TEST_F(BannerPlacements, AdBreakBannersFollowTheAdBreakRecordUnderTheirOwnNames) {
  // One record feeds both calls, each with its own network and place: the banner goes to the first
  // network at BottomRight, the square banner to the mediation at Center.
  rig.Serve(R"({"AdBreak_Interstitial":{"AdBreakBanner":true,"AdBreakBannerType":"Admob","BannerAdSize":"Smart",
                  "BannerPosition":"BottomRight","AdBreakSquareBanner":true,"AdBreakSqaureBannerType":"MAX",
                  "SquareBannerPosition":"Center"}})");
  rig.remote->Show_AdBreak_Banner_Ad();
  rig.remote->Show_AdBreakPanel_SquareBanner_Ad();
  EXPECT_EQ(rig.remote->Banner_adSize, platform::kSmartBanner);
  EXPECT_EQ(rig.remote->Admob_Banner_adPosition, AdmobAdPosition::BottomRight);
  EXPECT_EQ(rig.remote->Max_SquareBanner_Position, ScreenAnchor::Centered);
  EXPECT_EQ(rig.AdEvents(), (std::vector<std::string>{PlacementRig::Event("Admob_Banner", "AdBreak_Banner"),
                                                      PlacementRig::Event("Max_MREC", "AdBreakPanel_SquareBanner")}));
}

TEST_F(BannerPlacements, SquareBannerOfAMisspeltNetworkIsTheMediationViewWithoutAMapping) {
  rig.Serve(R"({"SquareBanner":{"GameOver_SquareBanner":{"AdStatus":true,"AdType":"max","SqaureBannerPosition":"BottomRight"},
                                "ExitPanel_SquareBanner":{"AdStatus":true,"AdType":"Admob","SqaureBannerPosition":"CenterRight"}}})");
  // Set to a place other than the BottomRight in the record, so a mapping that ran after all would
  // show.
  rig.remote->Max_SquareBanner_Position = ScreenAnchor::TopRight;
  rig.remote->Show_GameOver_SquareBanner_Ad();
  EXPECT_EQ(rig.remote->Max_SquareBanner_Position, ScreenAnchor::TopRight) << "no mapping for a text other than MAX";
  rig.remote->Show_ExitPanel_SquareBanner_Ad();
  // CenterRight has no counterpart in the first network, so the square banner lands at TopLeft.
  EXPECT_EQ(rig.remote->Admob_SquareBanner_adPosition, AdmobAdPosition::TopLeft);
  EXPECT_EQ(rig.AdEvents(), (std::vector<std::string>{PlacementRig::Event("Max_MREC", "GameOver_SquareBanner"),
                                                      PlacementRig::Event("Admob_SquareBanner", "ExitPanel_SquareBanner")}));
}

TEST_F(BannerPlacements, LoadingSquareBannerAlwaysReportsTheLoadingEvent) {
  const std::string loading = PlacementRig::Event("Max_MREC", "Loading_SquareBanner");
  // With the placement switched off, its own event is absent but the loading event is still sent.
  rig.Serve(R"({"SquareBanner":{"LoadingScreen_SquareBanner":{"AdStatus":false}}})");
  rig.remote->ShowLoadingAd();
  EXPECT_EQ(rig.AdEvents(), std::vector<std::string>{loading});
  rig.Serve(R"({"SquareBanner":{"LoadingScreen_SquareBanner":{"AdStatus":true,"AdType":"MAX"}}})");
  rig.remote->ShowLoadingAd();
  // The first entry is left from the call before. The second call adds two, the placement's own
  // event and then the loading event.
  EXPECT_EQ(rig.AdEvents(),
            (std::vector<std::string>{loading, PlacementRig::Event("Max_MREC", "LoadingScreen_SquareBanner"), loading}));
}

}  // namespace
}  // namespace placement_test
