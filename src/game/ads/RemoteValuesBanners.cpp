// Banner placements: each screen's strip follows its record of the Banner group.
#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {

using Format = AppMatricaEvents::AdFormat;

// The size and position stay plain texts here; Call_Banner_Ad has them mapped once the network is
// known. placementName plays no part in choosing the ad and only reaches the ad event.
void RemoteValues::BannerPlacement(const BannerRecord& record, const char* placementName) {
  // An inactive placement leaves whatever banner is up where it is.
  if (record.AdStatus) Call_Banner_Ad(record.AdType, record.AdSize, record.BannerPosition, placementName);
}

// In this wrapper and the ones below, the record and the event name are paired by hand, so a
// renamed or added placement needs both changed together.
void RemoteValues::Show_PrivacyPolicy_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.PrivacyPolicy_Banner, "PrivacyPolicy_Banner");
}
void RemoteValues::Show_MainMenuScreen_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.MainMenuScreen_Banner, "MainMenuScreen_Banner");
}
void RemoteValues::Show_VehicleSelection_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.VehicleSelection_Banner, "VehicleSelection_Banner");
}
void RemoteValues::Show_ModeSelection_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.ModeSelection_Banner, "ModeSelection_Banner");
}
void RemoteValues::Show_LevelSelection_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.LevelSelection_Banner, "LevelSelection_Banner");
}
void RemoteValues::Show_IAPScreen_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.IAPScreen_Banner, "IAPScreen_Banner");
}
void RemoteValues::Show_GamePlay_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.GamePlay_Banner, "GamePlay_Banner");
}
void RemoteValues::Show_GameComplete_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.GameComplete_Banner, "GameComplete_Banner");
}
void RemoteValues::Show_GameFail_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.GameFail_Banner, "GameFail_Banner");
}
void RemoteValues::Show_GameTimeUp_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.GameTimeUp_Banner, "GameTimeUp_Banner");
}
void RemoteValues::Show_PauseMenu_Banner_Ad() {
  BannerPlacement(LoadRemoteValues.Banner.PauseMenu_Banner, "PauseMenu_Banner");
}

// The ad break's strip has its own switch and settings inside AdBreak_Interstitial instead of a
// record in the Banner group. AdStatus of that record is not read here, so the strip can be on
// while the interstitial is off.
void RemoteValues::Show_AdBreak_Banner_Ad() {
  const auto& adBreak = LoadRemoteValues.AdBreak_Interstitial;
  if (adBreak.AdBreakBanner) {
    Call_Banner_Ad(adBreak.AdBreakBannerType, adBreak.BannerAdSize, adBreak.BannerPosition, "AdBreak_Banner");
  }
}

// The two mapping calls store their results in Banner_adSize and Admob_Banner_adPosition, which
// the request then reads, so they have to run first. For example, "Collapsible" with "CenterLeft"
// sets Collapsible_Banner, keeps the standard size and asks for top-left.
void RemoteValues::RequestAdmobBanner(const std::string& AdSize, const std::string& BannerPosition) {
  Admob_BannerSize(AdSize);
  Admob_BannerPositon(BannerPosition);
  if (AdmobManager) AdmobManager->RequestBannerAd(Banner_adSize, Admob_Banner_adPosition);
}

// Only the exact text "Admob" selects the first network; any other text, even an empty one, goes
// to mediation. A failed RAM gate returns before anything is hidden, so the current banner stays
// up and no event is sent.
void RemoteValues::Call_Banner_Ad(const std::string& AdType, const std::string& AdSize,
                                  const std::string& BannerPosition, const std::string& PlacementName) {
  if (!RamGatePasses()) return;
  if (AdType == "Admob") {
    Hide_All_Banner_Ad();
    RequestAdmobBanner(AdSize, BannerPosition);
    AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Admob_Banner, PlacementName);
    return;
  }
  // Noted before the hide: hiding must not decide which network serves.
  const bool maxLoaded = MAXManager && MAXManager->BannerLoaded;
  // Both networks are cleared because the previous screen's strip may have come from either one,
  // and would otherwise stay up beside the new one.
  Hide_All_Banner_Ad();
  if (maxLoaded) {
    // Mediation receives only a position, so AdSize matters here just for the fallback request.
    // "BottomLeft" becomes MaxBannerPosition::BottomLeft, and an unknown text becomes top-centre.
    Max_BannerPositon(BannerPosition);
    MAXManager->Show_MAX_Banner(Max_Banner_Position);
  } else {
    // A screen without its strip until the mediation banner loads would earn nothing.
    RequestAdmobBanner(AdSize, BannerPosition);
    engine::log::Info("Max Banner Not Loaded Till Now. Showing Admob Banner.");
  }
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_Banner, PlacementName);
}

// Each helper tests its own adapter, so one missing network does not stop the other from being
// cleared. Square banners are not touched; they have Hide_All_SquareBanner_Ad.
void RemoteValues::Hide_All_Banner_Ad() {
  Hide_Admob_Banner();
  Hide_MAX_Banner();
}

}  // namespace game
