/*
 * Compiles one JSON configuration document into the program and hands out a view of its text.
 * Nothing is parsed, checked or merged here; whoever asks for the text has to read it. The
 * document groups its records by ad format, and each placement pairs an on/off switch, AdStatus,
 * with a network name, AdType; banner records add a position. Ad unit identifiers, the timed
 * interstitial and the loose variables have groups of their own. There is no changing state, so
 * calls may come in any order and each gives the same text.
 */
#include "game/ads/BuiltInRemoteConfig.h"

namespace game {

// Kept exactly as the servers were first seeded, keys the merge ignores included, so the
// two can be compared line by line.
std::string_view BuiltInRemoteConfig::Text() {
  // The storage is static because the returned view owns nothing; a local string would leave it
  // dangling. In the raw literal quotes need no escapes, and the text ends at the first )json"
  // sequence. The content has to stay strict JSON, which allows no comments and no comma after a
  // group's last record. Identifiers stay quoted, since a JSON number may not begin with extra
  // zeros. Keys are matched by spelling, so "SqaureBannerPosition" or "AdmobIntersitialId1" cannot
  // be corrected here alone. AdType values matter to the letter too: OnPause_AppOpen with "MAX"
  // leads OnForeground to an interstitial, with "Admob" to the app-open ad.
  static constexpr std::string_view kText = R"json({
  "AdIds": {
    "AdmobIds": {
      "AdmobBannerId1": "0001",
      "AdmobBannerId2": "0002",
      "AdmobBannerId3": "0003",
      "AdmobSquareBannerId1": "0004",
      "AdmobSquareBannerId2": "0005",
      "AdmobSquareBannerId3": "0006",
      "AdmobIntersitialId1": "0007",
      "AdmobIntersitialId2": "0008",
      "AdmobIntersitialId3": "0009",
      "AdmobRewardedId1": "00010",
      "AdmobRewardedId2": "00011",
      "AdmobRewardedId3": "00012",
      "AdmobAppOpenId": "00013"
    },
    "MaxIds": {"MaxBannerId": "00017", "MaxIntersitialId": "00018", "MaxRewardedId": "00019", "MaxMRecId": "00020"}
  },
  "AppOpen": {
    "OnPause_AppOpen": {"AdStatus": true, "AdType": "Admob"},
    "RateUs_AppOpen": {"AdStatus": true, "AdType": "Admob"},
    "MoreGames_AppOpen": {"AdStatus": true, "AdType": "Admob"},
    "CrossPromo_AppOpen": {"AdStatus": true, "AdType": "Admob"},
    "PrivacyPolicy_AppOpen": {"AdStatus": true, "AdType": "Admob"}
  },
  "Banner": {
    "PrivacyPolicy_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "MainMenuScreen_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "VehicleSelection_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "ModeSelection_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "LevelSelection_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "IAPScreen_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "GamePlay_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "GameComplete_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "GameFail_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "GameTimeUp_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"},
    "PauseMenu_Banner": {"AdStatus": true, "AdType": "MAX", "AdSize": "Banner", "BannerPosition": "TopLeft"}
  },
  "SquareBanner": {
    "ExitPanel_SquareBanner": {"AdStatus": true, "AdType": "Admob", "SqaureBannerPosition": "TopLeft"},
    "LoadingScreen_SquareBanner": {"AdStatus": true, "AdType": "MAX", "SqaureBannerPosition": "TopLeft"},
    "Gameplay_SquareBanner": {"AdStatus": true, "AdType": "MAX", "SqaureBannerPosition": "TopLeft"}
  },
  "Interstitial": {
    "MainMenuPlay_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "PauseButton_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "PauseHome_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "GameOverScreen_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "GameOverHome_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "GarageSelection_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "ModeSelection_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "LevelSelection_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "EnvironmentSelection_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "CharacterSelection_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "Back_LevelToMode_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "Back_ModeToGarage_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "Back_GarageToMainMenu_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "ExitButton_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "GameOverNext_Interstitial": {"AdStatus": true, "AdType": "MAX"},
    "GameOverNextToGarage_Interstitial": {"AdStatus": true, "AdType": "MAX"}
  },
  "Rewarded": {
    "ModeSelection3x_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "DailyReward2x_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "ShopPanelFreeCoins_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "UnlockMission_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "FuelGameplay_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "TimeGameplay_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "HealthGameplay_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "FreeCoinsVehicleSelection_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "TryCarVideo_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "UnlockTrialCar_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "SkipMissionGameFailed_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "MissionComplete2xReward_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "GameCompleteRestart_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "GameFailedRestart_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "PauseRestart_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "SkipMissionGamePlay_Rewarded": {"AdStatus": true, "AdType": "MAX"},
    "Revive_Rewarded": {"AdStatus": true, "AdType": "MAX"}
  },
  "AutoAd_Interstitial": {"AdStatus": true, "AdType": "Admob", "AdShowTime": 60},
  "Other_Varibles": {"Check_Device_Internet": true, "Random_AdsTimer": 35, "AdBreakPanelTimer": 50, "AdBreakAdTimer": 5}
})json";
  // Copies only a pointer and a length, so calling this often costs next to nothing and the view
  // stays valid for the whole run. The text begins directly with the opening brace and ends with
  // the closing one, because the literal has no line break next to its delimiters. A caller that
  // wants to change the document has to make its own copy.
  return kText;
}

}  // namespace game
