/*
 * Runs the timed ad break from the wait in play time, through the panel's countdown, to the
 * interstitial and the next wait. The fixture serves a break with a 10 second wait and a count of
 * 5, and the tests then advance the rig's clock and look at the panel, its text and the ad events
 * sent. Pausing, stopping, short memory and the record's own switches are each tried against that
 * flow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlacementRig.h"

namespace placement_test {
namespace {

class AdBreak : public testing::Test {
 protected:
  AdBreak() {
    rig.Serve(R"({"AdBreak_Interstitial":{"AdStatus":true,"AdType":"MAX","AdBreakPanelTimer":10,"AdBreakAdTimer":5}})");
    rig.Frames(1);  // the handlers' start steps
  }
  PlacementRig rig;
};

TEST_F(AdBreak, PanelComesAfterThePlayTimeCountsDownWholeSecondsAndShowsTheAd) {
  rig.remote->Start_FreeMode_RandomAdBreak();
  // 9.9 and then 0.2 seconds bracket the served 10 second wait, so a panel that comes early or
  // late fails.
  rig.Play(9.9);
  EXPECT_FALSE(rig.adBreakPanel->ActiveSelf());
  rig.Play(0.2);
  ASSERT_TRUE(rig.adBreakPanel->ActiveSelf());
  std::vector<std::string> counts;
  // The limit on recorded counts keeps a text that changes without end from growing the list for
  // ever.
  while (rig.adBreakPanel->ActiveSelf() && counts.size() < 1000) {
    rig.Frames(1);
    // What a player sees: the count of every frame the panel is still drawn.
    const bool shown = rig.adBreakPanel->ActiveSelf();
    // A text is recorded only when it differs from the last one, so many frames of the same second
    // give one entry.
    if (shown && (counts.empty() || counts.back() != rig.adBreakCount->text)) counts.push_back(rig.adBreakCount->text);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(rig.AdEvents(), std::vector<std::string>{PlacementRig::Event("Max_Interstitial", "AdBreak_Interstitial")});
  EXPECT_TRUE(rig.adBreak->AutoAdShow) << "re-armed for the next break";
  rig.Play(10.1);
  EXPECT_TRUE(rig.adBreakPanel->ActiveSelf()) << "the next break follows after the same play time";
}

TEST_F(AdBreak, ACountStandsStillInAPausedGameWhileTheNextBreakStillComes) {
  rig.remote->Start_FreeMode_RandomAdBreak();
  rig.engine.time.timeScale = 0;
  rig.Play(10.1);
  ASSERT_TRUE(rig.adBreakPanel->ActiveSelf()) << "play time before a break is real time";
  // Thirty seconds is far more than the count of 5 needs, so an unchanged text shows that it
  // follows the scaled time.
  rig.Play(30);
  EXPECT_EQ(rig.adBreakCount->text, "5");
  EXPECT_TRUE(rig.AdEvents().empty());
  rig.engine.time.timeScale = 1;
  rig.Play(5.1);
  EXPECT_FALSE(rig.adBreakPanel->ActiveSelf());
  EXPECT_EQ(rig.AdEvents().size(), 1u);
}

TEST_F(AdBreak, StoppedOrRefusedBreaksNeverShowThePanel) {
  rig.remote->Start_FreeMode_RandomAdBreak();
  rig.Play(5);
  rig.remote->Stop_FreeMode_RandomAdBreak();
  // The stop came 5 seconds into the wait, and 20 more would carry a timer still running well past
  // 10.
  rig.Play(20);
  EXPECT_FALSE(rig.adBreakPanel->ActiveSelf());
  rig.StarveMemory();
  rig.remote->Start_FreeMode_RandomAdBreak();
  rig.Play(20);
  EXPECT_FALSE(rig.adBreakPanel->ActiveSelf()) << "a device short of memory gets no ad break";
}

TEST_F(AdBreak, TimerAdAndASwitchedOffBreakShowNoAdThoughOnlyTheFormerReArms) {
  rig.Serve(R"({"AdBreak_Interstitial":{"AdType":"TimerAd"}})");
  // Cleared by hand before each call, so the value afterwards tells whether that call re-armed the
  // break.
  rig.adBreak->AutoAdShow = false;
  rig.remote->ShowAdBreakInterstitial_Ad();
  EXPECT_TRUE(rig.adBreak->AutoAdShow);
  rig.Serve(R"({"AdBreak_Interstitial":{"AdStatus":false,"AdType":"MAX"}})");
  rig.adBreak->AutoAdShow = false;
  rig.remote->ShowAdBreakInterstitial_Ad();
  EXPECT_FALSE(rig.adBreak->AutoAdShow);
  EXPECT_TRUE(rig.AdEvents().empty());
}

}  // namespace
}  // namespace placement_test
