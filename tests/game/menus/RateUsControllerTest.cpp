/*
 * Checks when the rating panel appears and when the player counts as having rated. Each test
 * builds its rig before it touches RateUsController::Instance, and the stored RateNow value links
 * the two halves: 1 keeps the panel away, and a review flow leaves 1 behind only if both its
 * request and its launch succeed.
 */
#include "game/menus/RateUsController.h"

#include <gtest/gtest.h>

#include "game/menus/AppPanelsRig.h"

namespace game {
namespace {

using test::AppPanelsRig;

TEST(RateUsController, AStoredRatingSuppressesThePanelEntirely) {
  AppPanelsRig rig;
  rig.store->SetInt("RateNow", 1);
  RateUsController::Instance->RateUs();
  rig.Run(0.05);
  EXPECT_FALSE(rig.Shown("RateUsPanel"));
  // Asking again on the same rig after only this value changed shows that the stored rating alone
  // held the panel back.
  rig.store->SetInt("RateNow", 0);
  RateUsController::Instance->RateUs();
  rig.Run(0.05);
  EXPECT_TRUE(rig.Shown("RateUsPanel"));
  RateUsController::Instance->CloseRateUs();
  EXPECT_FALSE(rig.Shown("RateUsPanel"));
}

TEST(RateUsController, TheConfigurationOffersThePanelThroughThePrompt) {
  AppPanelsRig rig;
  auto& panel = rig.remote->LoadRemoteValues.RateUs_Panel;
  panel.ShowPanel = true;
  panel.ShowAfterLevel = 3;
  rig.remote->RateUs(3);
  EXPECT_TRUE(rig.Shown("RateUsPanel"));
}

TEST(RateUsController, OnlyAFlowThatCompletesMarksThePlayerAsRated) {
  struct Case {
    const char* what;
    bool requestSucceeds;
    bool launchSucceeds;
    int rateNow;
  };
  const Case cases[] = {
      {"request and launch succeed", true, true, 1},
      {"the request fails", false, true, 0},
      {"the launch fails", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With 0.5 s for each answer, the look at 0.75 s falls after the request's answer and before
    // the launch's at about 1.0 s; the further 1.0 s lets the flow finish.
    AppPanelsRig rig({.requestSucceeds = c.requestSucceeds, .launchSucceeds = c.launchSucceeds, .latencySeconds = 0.5});
    RateUsController::Instance->RateUs();
    RateUsController::Instance->RateUsPressed();
    EXPECT_FALSE(rig.Shown("RateUsPanel")) << "the panel goes as the flow starts";
    rig.Run(0.75);
    // Between the request's answer and the launch's the flow holds its review information.
    EXPECT_EQ(RateUsController::Instance->reviewInfo.has_value(), c.requestSucceeds);
    rig.Run(1.0);
    EXPECT_FALSE(RateUsController::Instance->reviewInfo.has_value());
    EXPECT_EQ(rig.store->GetInt("RateNow"), c.rateNow);
  }
}

TEST(RateUsController, TheStoreButtonOpensTheGamesStorePage) {
  AppPanelsRig rig;
  RateUsController::Instance->RateUsToStore();
  EXPECT_EQ(rig.links->Opened(), std::vector<std::string>{"market://details?id=com.pedalrush.game"});
}

}  // namespace
}  // namespace game
