// Square-banner (MREC) placements: each panel's rectangle follows its record of the
// SquareBanner group. Unlike the strip, an unloaded mediation view has no stand-in.
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {

using Format = AppMatricaEvents::AdFormat;

// A square banner has no size setting, so only the network and the position travel on from the
// record.
void RemoteValues::SquareBannerPlacement(const SquareBannerRecord& record, const char* placementName) {
  if (record.AdStatus) Call_Square_Banner_Ad(record.AdType, record.SqaureBannerPosition, placementName);
}

void RemoteValues::Show_ExitPanel_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.ExitPanel_SquareBanner, "ExitPanel_SquareBanner");
}
void RemoteValues::Show_LoadingScreen_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.LoadingScreen_SquareBanner, "LoadingScreen_SquareBanner");
}
void RemoteValues::Show_Gameplay_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.Gameplay_SquareBanner, "Gameplay_SquareBanner");
}
void RemoteValues::Show_ModeSelection_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.ModeSelection_SquareBanner, "ModeSelection_SquareBanner");
}
// The method says PauseMenu, but the record and the event are named PausePanel.
void RemoteValues::Show_PauseMenu_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.PausePanel_SquareBanner, "PausePanel_SquareBanner");
}
void RemoteValues::Show_GameOver_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.GameOver_SquareBanner, "GameOver_SquareBanner");
}
void RemoteValues::Show_SettingPanel_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.SettingPanel_SquareBanner, "SettingPanel_SquareBanner");
}
void RemoteValues::Show_DirectControlled_SquareBanner_Ad() {
  SquareBannerPlacement(LoadRemoteValues.SquareBanner.DirectControlled_SquareBanner, "DirectControlled_SquareBanner");
}

// AdBreakSquareBanner is a switch of its own: neither the ad break's AdStatus nor AdBreakBanner is
// read here, so the strip and the rectangle can be turned on separately.
void RemoteValues::Show_AdBreakPanel_SquareBanner_Ad() {
  const auto& adBreak = LoadRemoteValues.AdBreak_Interstitial;
  if (adBreak.AdBreakSquareBanner) {
    Call_Square_Banner_Ad(adBreak.AdBreakSqaureBannerType, adBreak.SquareBannerPosition, "AdBreakPanel_SquareBanner");
  }
}

// The RAM gate comes before the hide, so a refused request leaves the current rectangle up and
// sends no event.
void RemoteValues::Call_Square_Banner_Ad(const std::string& AdType, const std::string& SquareBannerPosition,
                                         const std::string& PlacementName) {
  if (!RamGatePasses()) return;
  // Both networks are cleared since the rectangle on screen may belong to the other one. No loaded
  // state has to be noted first, as the strip does, because nothing here depends on it.
  Hide_All_SquareBanner_Ad();
  if (AdType == "Admob") {
    // The mapping stores its result in Admob_SquareBanner_adPosition, which the next line reads.
    // "BottomCenter" becomes Bottom; "CenterLeft" falls to top-left.
    Admob_Square_BannerPositon(SquareBannerPosition);
    if (AdmobManager) AdmobManager->RequestSquareBannerAd(Admob_SquareBanner_adPosition);
    AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Admob_SquareBanner, PlacementName);
    return;
  }
  // Only the exact "MAX" is mapped; a misspelt network still gets the view, at top-left.
  MaxViewPosition position = MaxViewPosition::TopLeft;
  // With "MAX" and "CenterRight" the view goes to centre-right. With "Max" the position text is
  // not read at all, and Max_SquareBanner_Position keeps its value from an earlier request.
  if (AdType == "MAX") {
    Max_Square_BannerPositon(SquareBannerPosition);
    position = Max_SquareBanner_Position;
  }
  if (MAXManager) MAXManager->ShowMaxSqaureBanner(position);
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_MREC, PlacementName);
}

// Hiding asks no RAM gate, so a rectangle can be taken down even when a new one would be refused.
// The strips are left alone.
void RemoteValues::Hide_All_SquareBanner_Ad() {
  if (AdmobManager) AdmobManager->DestroySquareBannerAd();
  if (MAXManager) MAXManager->HideMaxSqaureBanner();
}

void RemoteValues::ShowLoadingAd() {
  Show_LoadingScreen_SquareBanner_Ad();
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_MREC, "Loading_SquareBanner");
}

// This clears whichever square banner is up, not only the loading screen's, so call it before the
// next panel requests its own.
void RemoteValues::HideLoadingAd() { Hide_All_SquareBanner_Ad(); }

}  // namespace game
