// The bomb and the menus ask for their videos through the placements: the directly
// controlled record, the memory gate and the ad event come with every request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ads/PlacementRig.h"
#include "game/ads/RemoteValuesMenuAds.h"
#include "game/mission/AdapterBombVideo.h"

namespace {

using placement_test::PlacementRig;

TEST(AdVideoRoutes, TheBombAndTheUpgradesGoThroughTheDirectlyControlledPlacement) {
  PlacementRig rig;
  rig.Serve(R"({"Rewarded":{"DirectControlled_Rewarded":{"AdStatus":true,"AdType":"MAX"},
                            "UnlockVehicle_Rewarded":{"AdStatus":true,"AdType":"MAX"}},
                "AdIds":{"MaxIds":{"MaxRewardedId":"rewarded-unit"}}})");
  rig.StartAdapters();
  int bombs = 0, upgrades = 0;
  game::AdapterBombVideo bomb;
  game::RemoteValuesMenuAds menus;
  bomb.DirectControlled_Rewarded_Ad([&bombs] { ++bombs; }, "ThroughBomb");
  // Both directly controlled requests use the same ad unit, so the bomb's video is ended with its
  // reward before the upgrades ask for theirs; the counts 1 and 0 then belong to one request each.
  rig.mediation.EarnReward("rewarded-unit");
  menus.DirectControlled_Rewarded_Ad([&upgrades] { ++upgrades; }, "Upgrades");
  rig.mediation.CloseRewarded("rewarded-unit");
  menus.UnlockVehicle_Rewarded_Ad([] {});
  EXPECT_EQ(bombs, 1);
  EXPECT_EQ(upgrades, 0) << "a video closed before its end pays nothing";
  // Directly controlled events carry the caller's placement name in front, while the vehicle
  // unlock reports a fixed name. The events follow the order of the requests, and the video closed
  // without a reward still has its event.
  EXPECT_EQ(rig.AdEvents(), (std::vector<std::string>{PlacementRig::Event("Max_Rewarded", "ThroughBomb_Max_DC_Rewarded"),
                                                      PlacementRig::Event("Max_Rewarded", "Upgrades_Max_DC_Rewarded"),
                                                      PlacementRig::Event("Max_Rewarded", "UnlockVehicle_Rewarded")}));
}

TEST(AdVideoRoutes, ASwitchedOffRecordShowsNoBombVideo) {
  PlacementRig rig;
  rig.Serve(R"({"Rewarded":{"DirectControlled_Rewarded":{"AdStatus":false,"AdType":"MAX"}}})");
  rig.StartAdapters();
  game::AdapterBombVideo().DirectControlled_Rewarded_Ad([] {}, "ThroughBomb");
  EXPECT_TRUE(rig.AdEvents().empty());
  // rfind with position 0 matches only at the start of the string, so this rejects any call that
  // begins with show-rewarded, whatever follows it, and lets the adapters' other calls pass.
  for (const auto& call : rig.mediation.calls) EXPECT_EQ(call.rfind("show-rewarded", 0), std::string::npos) << call;
}

}  // namespace
