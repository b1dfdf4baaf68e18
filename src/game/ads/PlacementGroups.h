#pragma once
// The five placement groups of the remote document. Field names are the document's keys,
// spelling and case included; each placement's own class name is an alias of its shape.
#include "game/ads/PlacementRecords.h"

namespace game {

// App-open placements; the first network serves them whatever the AdType.
using OnPauseAppOpen = PlacementRecord;
using RateUsAppOpen = PlacementRecord;
using MoreGamesAppOpen = PlacementRecord;
using CrossPromoAppOpen = PlacementRecord;
using PrivacyPolicyAppOpen = PlacementRecord;
struct AppOpen {
  OnPauseAppOpen OnPause_AppOpen;
  RateUsAppOpen RateUs_AppOpen;
  MoreGamesAppOpen MoreGames_AppOpen;
  CrossPromoAppOpen CrossPromo_AppOpen;
  PrivacyPolicyAppOpen PrivacyPolicy_AppOpen;
  bool operator==(const AppOpen&) const = default;
};

// Banner placements, one per screen that shows a strip.
using PrivacyPolicyBanner = BannerRecord;
using MainMenuScreenBanner = BannerRecord;
using VehicleSelectionBanner = BannerRecord;
using ModeSelectionBanner = BannerRecord;
using LevelSelectionBanner = BannerRecord;
using IAPScreenBanner = BannerRecord;
using GamePlayBanner = BannerRecord;
using GameCompleteBanner = BannerRecord;
using GameFailBanner = BannerRecord;
using GameTimeUpBanner = BannerRecord;
using PauseMenuBanner = BannerRecord;
struct Banner {
  PrivacyPolicyBanner PrivacyPolicy_Banner;
  MainMenuScreenBanner MainMenuScreen_Banner;
  VehicleSelectionBanner VehicleSelection_Banner;
  ModeSelectionBanner ModeSelection_Banner;
  LevelSelectionBanner LevelSelection_Banner;
  IAPScreenBanner IAPScreen_Banner;
  GamePlayBanner GamePlay_Banner;
  GameCompleteBanner GameComplete_Banner;
  GameFailBanner GameFail_Banner;
  GameTimeUpBanner GameTimeUp_Banner;
  PauseMenuBanner PauseMenu_Banner;
  bool operator==(const Banner&) const = default;
};

// Square-banner (MREC) placements shown on panels.
using ExitPanelSquareBanner = SquareBannerRecord;
using LoadingScreenSquareBanner = SquareBannerRecord;
using GameplaySquareBanner = SquareBannerRecord;
using ModeSelectionSquareBanner = SquareBannerRecord;
using PausePanelSquareBanner = SquareBannerRecord;
using GameOverSquareBanner = SquareBannerRecord;
using SettingPanelSquareBanner = SquareBannerRecord;
using DirectControlledSquareBanner = SquareBannerRecord;
struct SquareBanner {
  ExitPanelSquareBanner ExitPanel_SquareBanner;
  LoadingScreenSquareBanner LoadingScreen_SquareBanner;
  GameplaySquareBanner Gameplay_SquareBanner;
  ModeSelectionSquareBanner ModeSelection_SquareBanner;
  PausePanelSquareBanner PausePanel_SquareBanner;
  GameOverSquareBanner GameOver_SquareBanner;
  SettingPanelSquareBanner SettingPanel_SquareBanner;
  DirectControlledSquareBanner DirectControlled_SquareBanner;
  bool operator==(const SquareBanner&) const = default;
};

// Interstitial placements; "TimerAd" turns one into a no-show.
using MainMenuPlayInterstitial = PlacementRecord;
using PauseButtonInterstitial = PlacementRecord;
using PauseHomeInterstitial = PlacementRecord;
using GameOverScreenInterstitial = PlacementRecord;
using GameOverHomeInterstitial = PlacementRecord;
using GarageSelectionInterstitial = PlacementRecord;
using ModeSelectionInterstitial = PlacementRecord;
using LevelSelectionInterstitial = PlacementRecord;
using EnvironmentSelectionInterstitial = PlacementRecord;
using CharacterSelectionInterstitial = PlacementRecord;
using BackLevelToModeInterstitial = PlacementRecord;
using BackModeToGarageInterstitial = PlacementRecord;
using BackGarageToMainMenuInterstitial = PlacementRecord;
using ExitButtonInterstitial = PlacementRecord;
using GameOverNextInterstitial = PlacementRecord;
using GameOverNextToGarageInterstitial = PlacementRecord;
using DirectControlledInterstitial = PlacementRecord;
struct Interstitial {
  MainMenuPlayInterstitial MainMenuPlay_Interstitial;
  PauseButtonInterstitial PauseButton_Interstitial;
  PauseHomeInterstitial PauseHome_Interstitial;
  GameOverScreenInterstitial GameOverScreen_Interstitial;
  GameOverHomeInterstitial GameOverHome_Interstitial;
  GarageSelectionInterstitial GarageSelection_Interstitial;
  ModeSelectionInterstitial ModeSelection_Interstitial;
  LevelSelectionInterstitial LevelSelection_Interstitial;
  EnvironmentSelectionInterstitial EnvironmentSelection_Interstitial;
  CharacterSelectionInterstitial CharacterSelection_Interstitial;
  BackLevelToModeInterstitial Back_LevelToMode_Interstitial;
  BackModeToGarageInterstitial Back_ModeToGarage_Interstitial;
  BackGarageToMainMenuInterstitial Back_GarageToMainMenu_Interstitial;
  ExitButtonInterstitial ExitButton_Interstitial;
  GameOverNextInterstitial GameOverNext_Interstitial;
  GameOverNextToGarageInterstitial GameOverNextToGarage_Interstitial;
  DirectControlledInterstitial DirectControlled_Interstitial;
  bool operator==(const Interstitial&) const = default;
};

// Rewarded placements; the three restart records configure interstitials.
using ModeSelection3xRewarded = PlacementRecord;
using DailyReward2xRewarded = PlacementRecord;
using ShopPanelFreeCoinsRewarded = PlacementRecord;
using UnlockMissionRewarded = PlacementRecord;
using FuelGameplayRewarded = PlacementRecord;
using TimeGameplayRewarded = PlacementRecord;
using HealthGameplayRewarded = PlacementRecord;
using FreeCoinsVehicleSelectionRewarded = PlacementRecord;
using TryCarVideoRewarded = PlacementRecord;
using UnlockTrialCarRewarded = PlacementRecord;
using SkipMissionGameFailedRewarded = PlacementRecord;
using MissionComplete2xRewardRewarded = PlacementRecord;
using GameCompleteRestartRewarded = PlacementRecord;
using GameFailedRestartRewarded = PlacementRecord;
using PauseRestartRewarded = PlacementRecord;
using SkipMissionGamePlayRewarded = PlacementRecord;
using ReviveRewarded = PlacementRecord;
using UnlockVehicleRewarded = PlacementRecord;
using DirectControlledRewarded = PlacementRecord;
struct Rewarded {
  ModeSelection3xRewarded ModeSelection3x_Rewarded;
  DailyReward2xRewarded DailyReward2x_Rewarded;
  ShopPanelFreeCoinsRewarded ShopPanelFreeCoins_Rewarded;
  UnlockMissionRewarded UnlockMission_Rewarded;
  FuelGameplayRewarded FuelGameplay_Rewarded;
  TimeGameplayRewarded TimeGameplay_Rewarded;
  HealthGameplayRewarded HealthGameplay_Rewarded;
  FreeCoinsVehicleSelectionRewarded FreeCoinsVehicleSelection_Rewarded;
  TryCarVideoRewarded TryCarVideo_Rewarded;
  UnlockTrialCarRewarded UnlockTrialCar_Rewarded;
  SkipMissionGameFailedRewarded SkipMissionGameFailed_Rewarded;
  MissionComplete2xRewardRewarded MissionComplete2xReward_Rewarded;
  GameCompleteRestartRewarded GameCompleteRestart_Rewarded;
  GameFailedRestartRewarded GameFailedRestart_Rewarded;
  PauseRestartRewarded PauseRestart_Rewarded;
  SkipMissionGamePlayRewarded SkipMissionGamePlay_Rewarded;
  ReviveRewarded Revive_Rewarded;
  UnlockVehicleRewarded UnlockVehicle_Rewarded;
  DirectControlledRewarded DirectControlled_Rewarded;
  bool operator==(const Rewarded&) const = default;
};

}  // namespace game
