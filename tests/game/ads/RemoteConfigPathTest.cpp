/*
 * Reads single fields out of a merged tree by dot-separated path and compares the text returned,
 * then checks the message for paths that do not lead to a value.
 */
#include "game/ads/RemoteConfigPath.h"

#include <gtest/gtest.h>

#include "game/ads/BuiltInRemoteConfig.h"
#include "game/ads/RemoteConfigMerge.h"

namespace game {
namespace {

TEST(RemoteConfigPath, ReadsEachKindOfField) {
  RemoteValuesLoad tree;
  ASSERT_TRUE(RemoteConfigMerge::Merge(BuiltInRemoteConfig::Text(), tree));
  // Merged over the built-in values to get a negative int and a fractional float. A whole float
  // such as AdsDelay_Timer reads as "0", without decimals.
  ASSERT_TRUE(RemoteConfigMerge::Merge(
      R"({"RateUs_Panel":{"ShowAfterLevel":-3},"Interstitial_LoadingPanel":{"Interstitial_AdTimer":1.5}})", tree));
  const std::pair<const char*, const char*> cases[] = {
      {"Banner.GamePlay_Banner.AdType", "MAX"},
      {"AppOpen.OnPause_AppOpen.AdStatus", "true"},
      {"Rewarded.UnlockVehicle_Rewarded.AdStatus", "false"},
      {"RateUs_Panel.ShowAfterLevel", "-3"},
      {"Interstitial_LoadingPanel.Interstitial_AdTimer", "1.5"},
      {"DelayAds_Work.AdsDelay_Timer", "0"},
      {"AdIds.MaxIds.MaxMRecId", "00020"},
  };
  for (const auto& [path, expected] : cases) {
    std::string error;
    // A failed read puts its error in angle brackets where the value would be, so the mismatch
    // shows the reason.
    EXPECT_EQ(RemoteConfigPath::Read(tree, path, error).value_or("<" + error + ">"), expected) << path;
  }
}

TEST(RemoteConfigPath, PathsThatNameNoFieldSayWhy) {
  const RemoteValuesLoad tree;
  // The message names the missing key and the path walked before it.
  const std::pair<const char*, const char*> cases[] = {
      {"Banner.GamePlay_banner.AdType", "no key \"GamePlay_banner\" in Banner"},
      {"Banner", "Banner is a record"},
      {"", "no key \"\""},
      {"Banner.GamePlay_Banner.AdType.More", "no key \"More\" in Banner.GamePlay_Banner.AdType"},
  };
  for (const auto& [path, message] : cases) {
    std::string error;
    EXPECT_FALSE(RemoteConfigPath::Read(tree, path, error)) << path;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace game
