// App-open placements. Only the first network serves app-open ads; a record's "MAX" still
// asks it, without the ad event.
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {

using Format = AppMatricaEvents::AdFormat;

void RemoteValues::AppOpenPlacement(const PlacementRecord& record, const char* placementName) {
  if (!RamGatePasses() || !record.AdStatus) return;
  if (AdmobManager) AdmobManager->ShowAppOpenAd();
  if (record.AdType != "MAX") AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::AppOpen, placementName);
}

void RemoteValues::OnPause_AppOpen_Ad() { AppOpenPlacement(LoadRemoteValues.AppOpen.OnPause_AppOpen, "OnPause_AppOpen_Ad"); }
void RemoteValues::RateUs_AppOpen_Ad() { AppOpenPlacement(LoadRemoteValues.AppOpen.RateUs_AppOpen, "RateUs_AppOpen_Ad"); }
void RemoteValues::MoreGames_AppOpen_Ad() {
  AppOpenPlacement(LoadRemoteValues.AppOpen.MoreGames_AppOpen, "MoreGames_AppOpen_Ad");
}
void RemoteValues::CrossPromo_AppOpen_Ad() {
  AppOpenPlacement(LoadRemoteValues.AppOpen.CrossPromo_AppOpen, "CrossPromo_AppOpen_Ad");
}
void RemoteValues::PrivacyPolicy_AppOpen_Ad() {
  AppOpenPlacement(LoadRemoteValues.AppOpen.PrivacyPolicy_AppOpen, "PrivacyPolicy_AppOpen_Ad");
}

void RemoteValues::ShowAppOpenAd() {
  if (RamGatePasses() && AdmobManager) AdmobManager->ShowAppOpenAd();
}

bool RemoteValues::AppOpenFromBackGroundStatus() {
  // No RAM gate here: the adapter decides whether an ad can be shown after this answer.
  if (!LoadRemoteValues.AppOpen.OnPause_AppOpen.AdStatus) return false;
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::AppOpen, "AppOpen_FromBackGround");
  return true;
}

}  // namespace game
