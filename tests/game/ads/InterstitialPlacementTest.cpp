/*
 * Feeds JSON settings to the remote configuration, calls the interstitial placements and compares
 * the ads that follow with the expected format and placement name. The rig serves the document,
 * plays time forward and records the events, while the loading panel and its fill bar show what
 * happens during the wait. Between a request and its ad lie the gates (memory, gear-up time,
 * placement status) and then the panel's wait, so most tests play just under or just over a limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlacementRig.h"

namespace placement_test {
namespace {

// Builds the expected list with the rig's own event format, so the tests do not depend on how an
// event is written.
std::vector<std::string> Events(std::initializer_list<std::pair<const char*, const char*>> list) {
  std::vector<std::string> events;
  for (const auto& [format, name] : list) events.push_back(PlacementRig::Event(format, name));
  return events;
}

class InterstitialPlacements : public testing::Test {
 protected:
  PlacementRig rig;
};

// The request at 59 s is dropped, not postponed: the panel's wait is at most one second, yet
// nothing has appeared 1.5 s later. The same placement is accepted at about 61.5 s, once the 60 s
// are over.
TEST_F(InterstitialPlacements, InitialTimerRefusesPlacementsForItsScaledTimeButNotRestartOrDirectOnes) {
  rig.Serve(R"({"Initial_GearUpTimerWork":{"InitialTimer":true,"InitialDelay_Timer":60},
                "Interstitial":{"GameOverScreen_Interstitial":{"AdStatus":true,"AdType":"MAX"}},
                "Rewarded":{"GameFailedRestart_Rewarded":{"AdStatus":true,"AdType":"MAX"}},
                "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":1}})");
  rig.Play(59);
  rig.remote->GameOverStart_Interstitial_Ad();
  rig.Play(1.5);
  EXPECT_TRUE(rig.AdEvents().empty()) << "refused before the gear-up time is over";
  // This interstitial method is configured in the Rewarded section and therefore shows a rewarded
  // ad, though the event keeps the interstitial name.
  rig.remote->GameFailedRestart_Interstitial_Ad();
  rig.remote->Show_Max_Direct_Interstitial("Shop");
  rig.Play(1);
  EXPECT_EQ(rig.AdEvents(), Events({{"Max_Rewarded", "GameFailedRestart_Interstitial"},
                                    {"Max_Interstitial", "_Max_Direct_Interstitial"}}));
  rig.remote->GameOverStart_Interstitial_Ad();
  EXPECT_TRUE(rig.loadingPanel->ActiveSelf());
  rig.Play(1);
  EXPECT_EQ(rig.AdEvents().back(), PlacementRig::Event("Max_Interstitial", "GameOverScreen_Interstitial"));
}

// The wait is the panel time less 0.3 s, here 1.5 - 0.3 = 1.2, so the ad is due within the 1.3 s
// played. The delay timer was just reset, yet the placement still passes the request on, because
// that gate belongs to the adapter.
TEST_F(InterstitialPlacements, WithoutTheInitialTimerTheDelayTimerIsLeftToTheAdapters) {
  rig.Serve(R"({"DelayAds_Work":{"DelayTimer":true,"AdsDelay_Timer":30},
                "Interstitial":{"MainMenuPlay_Interstitial":{"AdStatus":true,"AdType":"Admob"}},
                "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":1.5}})");
  EXPECT_FLOAT_EQ(rig.remote->TimeAfterShowAd, 1.2f);
  rig.remote->ResetDelayAdTimer();
  rig.remote->MainMenuPlay_Interstitial_Ad();
  EXPECT_TRUE(rig.loadingPanel->ActiveSelf());
  rig.Play(1.3);
  EXPECT_EQ(rig.AdEvents(), Events({{"Admob_Interstitial", "MainMenuPlay_Interstitial"}}));
  EXPECT_FALSE(rig.remote->ShowAdNow) << "the refused show must not count as the interval's interstitial";
}

// Hiding the panel sets the wait to zero, and the direct interstitial that follows finds the same
// zero. Only serving the document again computes it anew, as 2 - 0.3 = 1.7.
TEST_F(InterstitialPlacements, WithoutThePanelTheAdComesNextFrameAndTheWaitStaysZeroUntilTheNextApply) {
  const char* document = R"({"Interstitial":{"PauseHome_Interstitial":{"AdStatus":true,"AdType":"MAX"}},
                             "Interstitial_LoadingPanel":{"ShowPanel":false,"Interstitial_AdTimer":2}})";
  rig.Serve(document);
  rig.remote->PauseHome_Interstitial_Ad();
  EXPECT_FALSE(rig.loadingPanel->ActiveSelf());
  EXPECT_TRUE(rig.AdEvents().empty()) << "never inside the request";
  rig.Frames(1);
  EXPECT_EQ(rig.AdEvents(), Events({{"Max_Interstitial", "PauseHome_Interstitial"}}));
  EXPECT_EQ(rig.remote->TimeAfterShowAd, 0.f);
  rig.remote->Show_Admob_Direct_Interstitial("Shop");
  rig.Frames(1);
  EXPECT_EQ(rig.AdEvents().back(), PlacementRig::Event("Admob_Interstitial", "_Admob_Direct_Interstitial"));
  rig.Serve(document);
  EXPECT_FLOAT_EQ(rig.remote->TimeAfterShowAd, 1.7f);
}

TEST_F(InterstitialPlacements, TimerAdRunsThePanelToItsEndAndShowsNoAd) {
  rig.Serve(R"({"Interstitial":{"ExitButton_Interstitial":{"AdStatus":true,"AdType":"TimerAd"}},
                "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":2}})");
  rig.remote->ExitButton_Interstitial_Ad();
  rig.Play(1);
  EXPECT_TRUE(rig.loadingPanel->ActiveSelf());
  // After 1 of 2 seconds the bar is half full; the tolerance allows for the length of a frame.
  EXPECT_NEAR(rig.loadingFill->FillAmount(), 0.5f, 0.02f);
  rig.Play(1.1);
  EXPECT_FALSE(rig.loadingPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(rig.loadingFill->FillAmount(), 1.f) << "a hidden bar is full again for the next time";
  EXPECT_TRUE(rig.AdEvents().empty());
}

// With the time scale at 0, both requests face a wait of 1.3 - 0.3 = 1.0 s. The placement's ad
// comes within the 2 s played, but the direct one has not advanced at all and needs the further
// 1.1 s at normal speed.
TEST_F(InterstitialPlacements, PlacementWaitIsRealTimeWhileDirectInterstitialsWaitForGameTime) {
  rig.Serve(R"({"Interstitial":{"GameOverNextToGarage_Interstitial":{"AdStatus":true,"AdType":"MAX"}},
                "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":1.3}})");
  rig.engine.time.timeScale = 0;
  rig.remote->GameOverNextToGarage_Interstitial_Ad();
  rig.remote->Show_Max_Direct_Interstitial("Shop");
  rig.Play(2);
  EXPECT_EQ(rig.AdEvents(), Events({{"Max_Interstitial", "GameOverNextToGarage_Interstitial"}}));
  rig.engine.time.timeScale = 1;
  rig.Play(1.1);
  EXPECT_EQ(rig.AdEvents().back(), PlacementRig::Event("Max_Interstitial", "_Max_Direct_Interstitial"));
}

// The first ad would be due after 1.0 s, but the second request arrives at 0.5 s and takes its
// place. Playing 2 s more would reveal a leftover first ad or a repeat of the second.
TEST_F(InterstitialPlacements, ASecondRequestDuringTheWaitIsTheOneShownAndOnlyOnce) {
  rig.Serve(R"({"Interstitial":{"ModeSelection_Interstitial":{"AdStatus":true,"AdType":"MAX"},
                                "LevelSelection_Interstitial":{"AdStatus":true,"AdType":"Admob"}},
                "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":1.3}})");
  rig.remote->ModeSelection_Interstitial_Ad();
  rig.Play(0.5);
  rig.remote->LevelSelection_Interstitial_Ad();
  rig.Play(2);
  EXPECT_EQ(rig.AdEvents(), Events({{"Admob_Interstitial", "LevelSelection_Interstitial"}}));
}

// The text passed to the direct-controlled placement does not appear in its event name. Restart
// placements show at once, without a frame in between, and a TimerAd setting still leads to a
// rewarded ad from MAX.
TEST_F(InterstitialPlacements, NamesAndFormatsOfTheOddPlacements) {
  rig.Serve(R"({"Interstitial":{"DirectControlled_Interstitial":{"AdStatus":true,"AdType":"MAX"}},
                "Rewarded":{"GameCompleteRestart_Rewarded":{"AdStatus":true,"AdType":"Admob"},
                            "PauseRestart_Rewarded":{"AdStatus":true,"AdType":"TimerAd"}}})");
  rig.remote->DirectControlled_Interstitial_Ad("Shop");
  rig.Frames(1);
  rig.remote->GameCompleteRestart_Interstitial_Ad();
  rig.remote->PauseRestart_Interstitial_Ad();
  EXPECT_EQ(rig.AdEvents(), Events({{"Max_Interstitial", "_DC_Interstitial"},
                                    {"Admob_Rewarded", "GameCompleteRestart_Interstitial"},
                                    {"Max_Rewarded", "PauseRestart_Interstitial"}}));
}

// The restart call has to come last: it makes no memory check of its own and relies on the failed
// verdict from the calls before it. Two seconds exceed the panel's wait, so an ad that slipped
// through would be seen.
TEST_F(InterstitialPlacements, AFailingMemoryGateStopsEveryInterstitialPath) {
  rig.Serve(R"({"Interstitial":{"GameOverHome_Interstitial":{"AdStatus":true,"AdType":"MAX"}},
                "Rewarded":{"GameFailedRestart_Rewarded":{"AdStatus":true,"AdType":"MAX"}},
                "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":1}})");
  rig.StarveMemory();
  rig.remote->GameOverHome_Interstitial_Ad();
  rig.remote->Show_Admob_Direct_Interstitial("Shop");
  rig.remote->GameFailedRestart_Interstitial_Ad();  // reads the verdict the last check left
  rig.Play(2);
  EXPECT_FALSE(rig.loadingPanel->ActiveSelf());
  EXPECT_FALSE(rig.remote->Direct_Interstitial_Call);
  EXPECT_TRUE(rig.AdEvents().empty());
}

}  // namespace
}  // namespace placement_test
