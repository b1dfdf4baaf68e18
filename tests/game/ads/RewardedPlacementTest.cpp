/*
 * Serves placement records as JSON to a rig, calls the placement methods on its remote object and
 * compares the ad events that come out. Up to the app-open tests, only the events are read, so
 * they check which format and name a request carries and when none is sent. The last two tests
 * also start the adapters and read the calls that arrive at the mediation, with earning and
 * closing a video played by hand. Records have to be served before the call they are meant to
 * steer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlacementRig.h"

namespace placement_test {
namespace {

class RewardedPlacements : public testing::Test {
 protected:
  PlacementRig rig;
  int paid = 0;
  // Each callback adds to the fixture's one counter through this, so it must not run after the
  // fixture is gone.
  game::RemoteValues::RewardCallback Reward() {
    return [this] { ++paid; };
  }
};

TEST_F(RewardedPlacements, TheRecordsNetworkTextDecidesTheFormatAndAnythingButAdmobIsTheMediation) {
  struct Case {
    const char* type;
    const char* format;
  };
  // The match is exact and case-sensitive: "admob" in lower case lands on the mediation just as
  // "MAX" and an empty text do.
  const Case cases[] = {{"Admob", "Admob_Rewarded"}, {"MAX", "Max_Rewarded"}, {"max", "Max_Rewarded"},
                        {"", "Max_Rewarded"},        {"admob", "Max_Rewarded"}};
  for (const auto& c : cases) {
    // The first raw literal stops just after the opening quote of AdType's value, so c.type is
    // pasted in unescaped and the second literal closes the quote and the braces. A type
    // containing a quote would break the JSON.
    rig.Serve(std::string(R"({"Rewarded":{"MissionComplete2xReward_Rewarded":{"AdStatus":true,"AdType":")") + c.type +
              R"("}}})");
    rig.remote->MissionComplete2xReward_Rewarded_Ad(Reward());
    // Events pile up over the loop, so only the newest belongs to this case.
    EXPECT_EQ(rig.AdEvents().back(), PlacementRig::Event(c.format, "MissionComplete2xReward_Rewarded")) << c.type;
  }
  EXPECT_EQ(paid, 0) << "asking for a video pays nothing";
}

TEST_F(RewardedPlacements, DirectlyControlledVideosCarryTheCallersNameAndTheNetwork) {
  rig.Serve(R"({"Rewarded":{"DirectControlled_Rewarded":{"AdStatus":true,"AdType":"Admob"}}})");
  rig.remote->DirectControlled_Rewarded_Ad(Reward(), "ThroughBomb");
  // This record leaves out AdStatus, yet the Upgrades video is still expected, so a record served
  // with the network alone must count as active here.
  rig.Serve(R"({"Rewarded":{"DirectControlled_Rewarded":{"AdType":"MAX"}}})");
  rig.remote->DirectControlled_Rewarded_Ad(Reward(), "Upgrades");
  rig.remote->TestRewardedCallMAX();
  rig.remote->Show_Direct_Rewarded_Video(Reward(), "Shop");
  // The middle of the name tells the route: "_DC_" for calls that follow the record,
  // "_Direct_Max_" for those sent to the mediation directly. "Shop" thus becomes
  // "Shop_Direct_Max_Rewarded".
  EXPECT_EQ(rig.AdEvents(), (std::vector<std::string>{PlacementRig::Event("Admob_Rewarded", "ThroughBomb_Admob_DC_Rewarded"),
                                                      PlacementRig::Event("Max_Rewarded", "Upgrades_Max_DC_Rewarded"),
                                                      PlacementRig::Event("Max_Rewarded", "TestAd_Direct_Max_Rewarded"),
                                                      PlacementRig::Event("Max_Rewarded", "Shop_Direct_Max_Rewarded")}));
}

TEST_F(RewardedPlacements, InactiveRecordsAndAFailingMemoryGateAskForNothing) {
  rig.Serve(R"({"Rewarded":{"MissionComplete2xReward_Rewarded":{"AdStatus":false,"AdType":"MAX"},
                            "DirectControlled_Rewarded":{"AdStatus":false,"AdType":"MAX"},
                            "UnlockTrialCar_Rewarded":{"AdStatus":true,"AdType":"MAX"}}})");
  rig.remote->MissionComplete2xReward_Rewarded_Ad(Reward());
  rig.remote->DirectControlled_Rewarded_Ad(Reward(), "ThroughBomb");
  // Starved only now, so that the two calls above are stopped by their inactive records alone. The
  // UnlockTrialCar record is active, which leaves memory as the one reason for its silence.
  rig.StarveMemory();
  rig.remote->UnlockTrialCar_Rewarded_Ad(Reward());
  rig.remote->Show_Rewarded_Video(Reward(), "Shop");
  EXPECT_TRUE(rig.AdEvents().empty());
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedPlacements, TheTestVideoPaysTenCoinsToTheCurrency) {
  int coins = 0;
  game::RemoteValues::UpdateCurrencyAmount = [&coins](int amount) { coins += amount; };
  rig.remote->TestRewardedCallBack();
  // The hook is static and holds a reference to the local coins, so it has to be cleared before
  // this test returns.
  game::RemoteValues::UpdateCurrencyAmount = nullptr;
  rig.remote->TestRewardedCallBack();  // no currency owner: nothing to pay into, no crash
  EXPECT_EQ(coins, 10);
}

TEST(AppOpenPlacements, OnlyTheFirstNetworkServesAndMaxRecordsSendNoEvent) {
  PlacementRig rig;
  // Only "MAX" and the inactive record stay silent. "Other" is served here, whereas a rewarded
  // record with an unknown network goes to the mediation.
  rig.Serve(R"({"AppOpen":{"RateUs_AppOpen":{"AdStatus":true,"AdType":"MAX"},
                           "PrivacyPolicy_AppOpen":{"AdStatus":true,"AdType":"Admob"},
                           "MoreGames_AppOpen":{"AdStatus":true,"AdType":"Other"},
                           "CrossPromo_AppOpen":{"AdStatus":false,"AdType":"Admob"},
                           "OnPause_AppOpen":{"AdStatus":true,"AdType":"MAX"}}})");
  rig.remote->RateUs_AppOpen_Ad();
  rig.remote->PrivacyPolicy_AppOpen_Ad();
  rig.remote->MoreGames_AppOpen_Ad();
  rig.remote->CrossPromo_AppOpen_Ad();
  rig.remote->OnPause_AppOpen_Ad();
  EXPECT_EQ(rig.AdEvents(), (std::vector<std::string>{PlacementRig::Event("AppOpen", "PrivacyPolicy_AppOpen_Ad"),
                                                      PlacementRig::Event("AppOpen", "MoreGames_AppOpen_Ad")}));
}

TEST(AppOpenPlacements, TheReturnToTheAppIgnoresTheMemoryGateAndFollowsTheOnPauseRecord) {
  PlacementRig rig;
  rig.Serve(R"({"AppOpen":{"OnPause_AppOpen":{"AdStatus":true,"AdType":"Admob"},
                           "RateUs_AppOpen":{"AdStatus":true,"AdType":"Admob"}}})");
  rig.StarveMemory();
  rig.remote->RateUs_AppOpen_Ad();
  rig.remote->OnPause_AppOpen_Ad();
  EXPECT_TRUE(rig.AdEvents().empty());
  // Asking for the status also sends the AppOpen_FromBackGround event when the answer is true. The
  // single event expected at the end shows that the later false answer sends none.
  EXPECT_TRUE(rig.remote->AppOpenFromBackGroundStatus());
  rig.Serve(R"({"AppOpen":{"OnPause_AppOpen":{"AdStatus":false}}})");
  EXPECT_FALSE(rig.remote->AppOpenFromBackGroundStatus());
  EXPECT_EQ(rig.AdEvents(), std::vector<std::string>{PlacementRig::Event("AppOpen", "AppOpen_FromBackGround")});
}

}  // namespace
}  // namespace placement_test

namespace placement_test {
namespace {

TEST(RewardedThroughTheNetwork, AWatchedVideoPaysOnceAndAClosedOneNever) {
  PlacementRig rig;
  rig.Serve(R"({"Rewarded":{"MissionComplete2xReward_Rewarded":{"AdStatus":true,"AdType":"MAX"}},
                "AdIds":{"MaxIds":{"MaxRewardedId":"rewarded-unit"}}})");
  rig.StartAdapters();
  int paid = 0;
  rig.remote->MissionComplete2xReward_Rewarded_Ad([&paid] { ++paid; });
  ASSERT_EQ(rig.mediation.calls.back(), "show-rewarded rewarded-unit");
  rig.mediation.EarnReward("rewarded-unit");
  // A repeated reward signal for the same video must not pay again.
  rig.mediation.EarnReward("rewarded-unit");
  rig.mediation.CloseRewarded("rewarded-unit");
  EXPECT_EQ(paid, 1);

  // A fresh request after a paid one: closing it without a reward must not pay on the strength of
  // the first video.
  rig.remote->MissionComplete2xReward_Rewarded_Ad([&paid] { ++paid; });
  rig.mediation.CloseRewarded("rewarded-unit");  // skipped before its end
  // Gives a late payment time to show up before the counter is read.
  rig.Play(1);
  EXPECT_EQ(paid, 1);
}

TEST(BannerThroughTheNetwork, APlacementHidesTheOtherStripAndMovesTheLoadedMediationBanner) {
  PlacementRig rig;
  rig.Serve(R"({"Banner":{"GamePlay_Banner":{"AdStatus":true,"AdType":"MAX","BannerPosition":"CenterLeft"}},
                "SquareBanner":{"Gameplay_SquareBanner":{"AdStatus":true,"AdType":"MAX","SqaureBannerPosition":"BottomRight"}},
                "AdIds":{"MaxIds":{"MaxBannerId":"banner-unit","MaxMRecId":"mrec-unit"}}})");
  rig.StartAdapters();
  // Set by hand, as no load is played out here, so the placements act on a banner that counts as
  // loaded.
  rig.max->BannerLoaded = true;
  rig.remote->Show_GamePlay_Banner_Ad();
  rig.remote->Show_Gameplay_SquareBanner_Ad();
  rig.remote->Show_GamePlay_Banner_Ad();
  // Guards the iterator arithmetic below, since end() - 8 is out of range with fewer calls.
  ASSERT_GE(rig.mediation.calls.size(), 8u);
  const std::vector<std::string> tail(rig.mediation.calls.end() - 8, rig.mediation.calls.end());
  // Each strip is positioned before it is shown, and the third placement positions the banner
  // again although it was shown before. The record's "CenterLeft" reaches the mediation as
  // "center-left".
  EXPECT_EQ(tail, (std::vector<std::string>{"banner-position banner-unit center-left", "show-banner banner-unit",
                                            "hide-mrec mrec-unit", "mrec-position mrec-unit bottom-right",
                                            "show-mrec mrec-unit", "hide-banner banner-unit",
                                            "banner-position banner-unit center-left", "show-banner banner-unit"}));
}

}  // namespace
}  // namespace placement_test
