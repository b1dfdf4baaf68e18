#pragma once
// The placements of the remote document, written once: each group lists its placements as
// X(ClassName, documentKey), read by PlacementGroups.h for the fields and by the
// configuration schema for the keys it accepts. A placement added here is both a field and
// an accepted key; the key is the field's own name, spelling and case included.

// App-open placements; the first network serves them whatever the AdType.
#define PR_APP_OPEN_PLACEMENTS(X) \
  X(OnPauseAppOpen, OnPause_AppOpen) \
  X(RateUsAppOpen, RateUs_AppOpen) \
  X(MoreGamesAppOpen, MoreGames_AppOpen) \
  X(CrossPromoAppOpen, CrossPromo_AppOpen) \
  X(PrivacyPolicyAppOpen, PrivacyPolicy_AppOpen)

// Banner placements, one per screen that shows a strip.
#define PR_BANNER_PLACEMENTS(X) \
  X(PrivacyPolicyBanner, PrivacyPolicy_Banner) \
  X(MainMenuScreenBanner, MainMenuScreen_Banner) \
  X(VehicleSelectionBanner, VehicleSelection_Banner) \
  X(ModeSelectionBanner, ModeSelection_Banner) \
  X(LevelSelectionBanner, LevelSelection_Banner) \
  X(IAPScreenBanner, IAPScreen_Banner) \
  X(GamePlayBanner, GamePlay_Banner) \
  X(GameCompleteBanner, GameComplete_Banner) \
  X(GameFailBanner, GameFail_Banner) \
  X(GameTimeUpBanner, GameTimeUp_Banner) \
  X(PauseMenuBanner, PauseMenu_Banner)

// Square-banner (MREC) placements shown on panels.
#define PR_SQUARE_BANNER_PLACEMENTS(X) \
  X(ExitPanelSquareBanner, ExitPanel_SquareBanner) \
  X(LoadingScreenSquareBanner, LoadingScreen_SquareBanner) \
  X(GameplaySquareBanner, Gameplay_SquareBanner) \
  X(ModeSelectionSquareBanner, ModeSelection_SquareBanner) \
  X(PausePanelSquareBanner, PausePanel_SquareBanner) \
  X(GameOverSquareBanner, GameOver_SquareBanner) \
  X(SettingPanelSquareBanner, SettingPanel_SquareBanner) \
  X(DirectControlledSquareBanner, DirectControlled_SquareBanner)

// Interstitial placements; "TimerAd" turns one into a no-show.
#define PR_INTERSTITIAL_PLACEMENTS(X) \
  X(MainMenuPlayInterstitial, MainMenuPlay_Interstitial) \
  X(PauseButtonInterstitial, PauseButton_Interstitial) \
  X(PauseHomeInterstitial, PauseHome_Interstitial) \
  X(GameOverScreenInterstitial, GameOverScreen_Interstitial) \
  X(GameOverHomeInterstitial, GameOverHome_Interstitial) \
  X(GarageSelectionInterstitial, GarageSelection_Interstitial) \
  X(ModeSelectionInterstitial, ModeSelection_Interstitial) \
  X(LevelSelectionInterstitial, LevelSelection_Interstitial) \
  X(EnvironmentSelectionInterstitial, EnvironmentSelection_Interstitial) \
  X(CharacterSelectionInterstitial, CharacterSelection_Interstitial) \
  X(BackLevelToModeInterstitial, Back_LevelToMode_Interstitial) \
  X(BackModeToGarageInterstitial, Back_ModeToGarage_Interstitial) \
  X(BackGarageToMainMenuInterstitial, Back_GarageToMainMenu_Interstitial) \
  X(ExitButtonInterstitial, ExitButton_Interstitial) \
  X(GameOverNextInterstitial, GameOverNext_Interstitial) \
  X(GameOverNextToGarageInterstitial, GameOverNextToGarage_Interstitial) \
  X(DirectControlledInterstitial, DirectControlled_Interstitial)

// Rewarded placements; the three restart records configure interstitials.
#define PR_REWARDED_PLACEMENTS(X) \
  X(ModeSelection3xRewarded, ModeSelection3x_Rewarded) \
  X(DailyReward2xRewarded, DailyReward2x_Rewarded) \
  X(ShopPanelFreeCoinsRewarded, ShopPanelFreeCoins_Rewarded) \
  X(UnlockMissionRewarded, UnlockMission_Rewarded) \
  X(FuelGameplayRewarded, FuelGameplay_Rewarded) \
  X(TimeGameplayRewarded, TimeGameplay_Rewarded) \
  X(HealthGameplayRewarded, HealthGameplay_Rewarded) \
  X(FreeCoinsVehicleSelectionRewarded, FreeCoinsVehicleSelection_Rewarded) \
  X(TryCarVideoRewarded, TryCarVideo_Rewarded) \
  X(UnlockTrialCarRewarded, UnlockTrialCar_Rewarded) \
  X(SkipMissionGameFailedRewarded, SkipMissionGameFailed_Rewarded) \
  X(MissionComplete2xRewardRewarded, MissionComplete2xReward_Rewarded) \
  X(GameCompleteRestartRewarded, GameCompleteRestart_Rewarded) \
  X(GameFailedRestartRewarded, GameFailedRestart_Rewarded) \
  X(PauseRestartRewarded, PauseRestart_Rewarded) \
  X(SkipMissionGamePlayRewarded, SkipMissionGamePlay_Rewarded) \
  X(ReviveRewarded, Revive_Rewarded) \
  X(UnlockVehicleRewarded, UnlockVehicle_Rewarded) \
  X(DirectControlledRewarded, DirectControlled_Rewarded)
