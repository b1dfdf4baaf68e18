/*
 * Pins down the configuration text that is built into the game, both as a document and as the
 * value tree it produces. Some tests parse the text or run the checker over it, to fix its keys,
 * their order and the ones the checker does not know. The others read the tree that the fixture
 * fills by merging the text, and compare what was set and what was left at its defaults. A
 * deliberate change to the built-in text therefore needs matching changes here.
 */
#include "game/ads/BuiltInRemoteConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/RemoteConfigChecker.h"
#include "game/ads/RemoteConfigMerge.h"

namespace game {
namespace {

// Takes an ordered_json because it keeps keys as they stand in the text; the plain json type sorts
// them, and the order checks would lose their meaning.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

class BuiltInDocument : public testing::Test {
 protected:
  // Each test gets a new fixture, and with it a newly merged tree. A failed merge is fatal here,
  // so googletest skips the test body instead of comparing a half-filled tree.
  void SetUp() override { ASSERT_TRUE(RemoteConfigMerge::Merge(BuiltInRemoteConfig::Text(), tree)); }
  RemoteValuesLoad tree;
};

TEST_F(BuiltInDocument, TopLevelKeysStandInTheirOrder) {
  const auto document = nlohmann::ordered_json::parse(BuiltInRemoteConfig::Text());
  EXPECT_EQ(KeysOf(document), (std::vector<std::string>{"AdIds", "AppOpen", "Banner", "SquareBanner", "Interstitial",
                                                        "Rewarded", "AutoAd_Interstitial", "Other_Varibles"}));
  EXPECT_EQ(KeysOf(document["Other_Varibles"]), (std::vector<std::string>{"Check_Device_Internet", "Random_AdsTimer",
                                                                          "AdBreakPanelTimer", "AdBreakAdTimer"}));
  // Compared as a whole object, so an added key fails as well as a changed value.
  EXPECT_EQ(document["AutoAd_Interstitial"], nlohmann::ordered_json::parse(
                                                 R"({"AdStatus":true,"AdType":"Admob","AdShowTime":60})"));
  EXPECT_EQ(document["Other_Varibles"]["Random_AdsTimer"], 35);
  EXPECT_EQ(document["Other_Varibles"]["AdBreakPanelTimer"], 50);
  EXPECT_EQ(document["Other_Varibles"]["AdBreakAdTimer"], 5);
}

TEST_F(BuiltInDocument, CarriesNoKeysBeyondTheKnownOnesAndTheFourIgnored) {
  std::vector<std::string> unknown;
  // A finding carries the dotted path of its key. The unknown top-level object is reported once,
  // not once for each key inside it, while the three timers are reported singly because the object
  // around them is known.
  for (const auto& finding : RemoteConfigChecker::Check(BuiltInRemoteConfig::Text())) unknown.push_back(finding.path);
  EXPECT_EQ(unknown, (std::vector<std::string>{"AutoAd_Interstitial", "Other_Varibles.Random_AdsTimer",
                                               "Other_Varibles.AdBreakPanelTimer", "Other_Varibles.AdBreakAdTimer"}));
}

TEST_F(BuiltInDocument, GivesThePlaceholderIdentifiers) {
  const AdmobIds& admob = tree.AdIds.AdmobIds;
  // The identifiers are all different and listed in field order, so two swapped fields show up as
  // a mismatch. They are texts, and their leading zeros count.
  const std::vector<std::string> admobIds{
      admob.AdmobBannerId1,      admob.AdmobBannerId2,      admob.AdmobBannerId3,      admob.AdmobSquareBannerId1,
      admob.AdmobSquareBannerId2, admob.AdmobSquareBannerId3, admob.AdmobIntersitialId1, admob.AdmobIntersitialId2,
      admob.AdmobIntersitialId3, admob.AdmobRewardedId1,    admob.AdmobRewardedId2,    admob.AdmobRewardedId3,
      admob.AdmobAppOpenId};
  EXPECT_EQ(admobIds, (std::vector<std::string>{"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009",
                                                "00010", "00011", "00012", "00013"}));
  EXPECT_EQ(tree.AdIds.MaxIds, (MaxIds{"00017", "00018", "00019", "00020"}));
}

TEST_F(BuiltInDocument, SetsThePlacementsItNames) {
  // Records are compared whole, so a placement with the right status but another network fails.
  const PlacementRecord admob{true, "Admob"};
  const PlacementRecord max{true, "MAX"};
  for (const auto* record : {&tree.AppOpen.OnPause_AppOpen, &tree.AppOpen.RateUs_AppOpen, &tree.AppOpen.MoreGames_AppOpen,
                             &tree.AppOpen.CrossPromo_AppOpen, &tree.AppOpen.PrivacyPolicy_AppOpen})
    EXPECT_EQ(*record, admob);
  // The size and the place are part of the comparison too, not only the status and the network.
  const BannerRecord banner{true, "MAX", "Banner", "TopLeft"};
  EXPECT_EQ(tree.Banner.PrivacyPolicy_Banner, banner);
  EXPECT_EQ(tree.Banner.GamePlay_Banner, banner);
  EXPECT_EQ(tree.Banner.PauseMenu_Banner, banner);
  EXPECT_EQ(tree.SquareBanner.ExitPanel_SquareBanner, (SquareBannerRecord{true, "Admob", "TopLeft"}));
  EXPECT_EQ(tree.SquareBanner.LoadingScreen_SquareBanner, (SquareBannerRecord{true, "MAX", "TopLeft"}));
  EXPECT_EQ(tree.SquareBanner.Gameplay_SquareBanner, (SquareBannerRecord{true, "MAX", "TopLeft"}));
  EXPECT_EQ(tree.Interstitial.MainMenuPlay_Interstitial, max);
  EXPECT_EQ(tree.Interstitial.GameOverNextToGarage_Interstitial, max);
  EXPECT_EQ(tree.Rewarded.ModeSelection3x_Rewarded, max);
  EXPECT_EQ(tree.Rewarded.GameCompleteRestart_Rewarded, max);
  EXPECT_EQ(tree.Rewarded.Revive_Rewarded, max);
  EXPECT_TRUE(tree.Other_Varibles.Check_Device_Internet);
}

TEST_F(BuiltInDocument, LeavesWhatItDoesNotNameUntouched) {
  // A value-initialised record is what the tree holds before the merge, so equality means that the
  // merge changed nothing there.
  EXPECT_EQ(tree.DelayAds_Work, DelayAdsWork{});
  EXPECT_EQ(tree.Initial_GearUpTimerWork, InitialGearUpTimerWork{});
  EXPECT_EQ(tree.Interstitial_LoadingPanel, InterstitialLoadingPanel{});
  EXPECT_EQ(tree.RateUs_Panel, RateUsPanel{});
  // Other_Varibles carries ad-break timers too, but those are read only from the ad break.
  EXPECT_EQ(tree.AdBreak_Interstitial, AdBreakInterstitial{});
  // Only the status is checked for these placements, so their default texts may change without
  // breaking this test.
  for (const auto* record :
       {&tree.SquareBanner.ModeSelection_SquareBanner, &tree.SquareBanner.PausePanel_SquareBanner,
        &tree.SquareBanner.GameOver_SquareBanner, &tree.SquareBanner.SettingPanel_SquareBanner,
        &tree.SquareBanner.DirectControlled_SquareBanner})
    EXPECT_FALSE(record->AdStatus);
  EXPECT_FALSE(tree.Interstitial.DirectControlled_Interstitial.AdStatus);
  EXPECT_FALSE(tree.Rewarded.UnlockVehicle_Rewarded.AdStatus);
  EXPECT_FALSE(tree.Rewarded.DirectControlled_Rewarded.AdStatus);
  EXPECT_FALSE(tree.Other_Varibles.CoreGameplayLoop);
  EXPECT_FLOAT_EQ(tree.Other_Varibles.Min_Total_RAM, 0.0f);
  EXPECT_FLOAT_EQ(tree.Other_Varibles.Available_RAM_Threshold, 0.0f);
}

}  // namespace
}  // namespace game
