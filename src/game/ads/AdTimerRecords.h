#pragma once
// The settings records of the remote document beside the placements: ad break, interstitial
// timers, loading panel, rate-us prompt and the odd variables. Keys keep the servers'
// spelling ("Varibles", "Sqaure"). Times are seconds, memory sizes megabytes.
#include <string>

namespace game {

struct AdBreakInterstitial {
  bool AdStatus = false;
  std::string AdType;
  float AdBreakPanelTimer = 0;
  float AdBreakAdTimer = 0;
  bool AdBreakSquareBanner = false;
  std::string SquareBannerPosition;
  std::string AdBreakSqaureBannerType;
  bool AdBreakBanner = false;
  std::string BannerAdSize;
  std::string BannerPosition;
  std::string AdBreakBannerType;
  bool operator==(const AdBreakInterstitial&) const = default;
};

struct DelayAdsWork {
  bool DelayTimer = false;
  float AdsDelay_Timer = 0;
  bool operator==(const DelayAdsWork&) const = default;
};

struct InitialGearUpTimerWork {
  bool InitialTimer = false;
  float InitialDelay_Timer = 0;
  bool operator==(const InitialGearUpTimerWork&) const = default;
};

struct InterstitialLoadingPanel {
  bool ShowPanel = false;
  float Interstitial_AdTimer = 0;
  bool operator==(const InterstitialLoadingPanel&) const = default;
};

struct RateUsPanel {
  bool ShowPanel = false;
  int ShowAfterLevel = 0;
  bool operator==(const RateUsPanel&) const = default;
};

struct OtherVaribles {
  bool Check_Device_Internet = false;
  bool CoreGameplayLoop = false;
  bool Menu_To_Gameplay = false;
  float Min_Total_RAM = 0;
  float Available_RAM_Threshold = 0;
  bool operator==(const OtherVaribles&) const = default;
};

}  // namespace game
