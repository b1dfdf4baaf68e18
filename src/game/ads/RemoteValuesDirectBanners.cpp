// Direct banners: a screen puts a strip at a fixed place, without a record or the RAM
// gate. They do not hide the other network's banner and leave the collapsible flag as the
// last placement request set it.
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {
namespace {
// All direct banners share this event name, so the events tell the networks apart but not the
// positions.
constexpr const char* kDirectBanner = "Direct_Banner";
}  // namespace

using Format = AppMatricaEvents::AdFormat;

// Size and position go straight to the adapter without being stored, so Banner_adSize and
// Admob_Banner_adPosition keep the values of the last placement request. The event is sent even
// when there is no adapter.
void RemoteValues::DirectAdmobBanner(const AdmobBannerSize& size, const AdmobAdPosition& position) {
  if (AdmobManager) AdmobManager->RequestBannerAd(size, position);
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Admob_Banner, kDirectBanner);
}

// BannerLoaded is not consulted and there is no fallback to the first network, unlike in
// Call_Banner_Ad. Max_Banner_Position keeps its last placement value.
void RemoteValues::DirectMaxBanner(MaxBannerPosition position) {
  if (MAXManager) MAXManager->Show_MAX_Banner(position);
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_Banner, kDirectBanner);
}

// The caller picks size and position, but the network is fixed: despite the general name this is
// the first network's banner.
void RemoteValues::ShowBanner(const AdmobBannerSize& AdType, const AdmobAdPosition& adPosition) {
  DirectAdmobBanner(AdType, adPosition);
}

// The position called Top here is the one the document's texts call "TopCenter"; in the same way
// Bottom matches "BottomCenter".
void RemoteValues::Show_Admob_Banner_Top() { DirectAdmobBanner(AdmobStandardBanner(), AdmobAdPosition::Top); }
void RemoteValues::Show_Admob_Banner_Top_Right() { DirectAdmobBanner(AdmobStandardBanner(), AdmobAdPosition::TopRight); }
void RemoteValues::Show_Admob_Banner_Top_Left() { DirectAdmobBanner(AdmobStandardBanner(), AdmobAdPosition::TopLeft); }
void RemoteValues::Show_Admob_Banner_Bottom() { DirectAdmobBanner(AdmobStandardBanner(), AdmobAdPosition::Bottom); }
void RemoteValues::Show_Admob_Banner_Bottom_Right() {
  DirectAdmobBanner(AdmobStandardBanner(), AdmobAdPosition::BottomRight);
}
void RemoteValues::Show_Admob_Banner_Bottom_Left() {
  DirectAdmobBanner(AdmobStandardBanner(), AdmobAdPosition::BottomLeft);
}
// The adaptive size has direct calls for the top and bottom edges only; another place can be had
// through ShowBanner with AdmobAdaptiveBanner().
void RemoteValues::Show_Admob_AdaptiveBanner_Top() { DirectAdmobBanner(AdmobAdaptiveBanner(), AdmobAdPosition::Top); }
void RemoteValues::Show_Admob_AdaptiveBanner_Bottom() { DirectAdmobBanner(AdmobAdaptiveBanner(), AdmobAdPosition::Bottom); }

// Top and Bottom in these names mean the centred positions, TopCenter and BottomCenter; the
// corners have calls of their own.
void RemoteValues::Show_MAX_Banner_Top() { DirectMaxBanner(MaxBannerPosition::TopCenter); }
void RemoteValues::Show_MAX_Banner_TopLeft() { DirectMaxBanner(MaxBannerPosition::TopLeft); }
void RemoteValues::Show_MAX_Banner_TopRight() { DirectMaxBanner(MaxBannerPosition::TopRight); }
void RemoteValues::Show_MAX_Banner_Center() { DirectMaxBanner(MaxBannerPosition::Centered); }
void RemoteValues::Show_MAX_Banner_CenterLeft() { DirectMaxBanner(MaxBannerPosition::CenterLeft); }
void RemoteValues::Show_MAX_Banner_CenterRight() { DirectMaxBanner(MaxBannerPosition::CenterRight); }
void RemoteValues::Show_MAX_Banner_Bottom() { DirectMaxBanner(MaxBannerPosition::BottomCenter); }
void RemoteValues::Show_MAX_Banner_BottomLeft() { DirectMaxBanner(MaxBannerPosition::BottomLeft); }
void RemoteValues::Show_MAX_Banner_BottomRight() { DirectMaxBanner(MaxBannerPosition::BottomRight); }

// The banner is destroyed and not just hidden, so bringing it back takes a new RequestBannerAd
// with a size and position.
void RemoteValues::Hide_Admob_Banner() {
  if (AdmobManager) AdmobManager->DestroyBannerAd();
}

// The mediation banner is hidden through its adapter, and a later Show_MAX_Banner names the
// position again.
void RemoteValues::Hide_MAX_Banner() {
  if (MAXManager) MAXManager->Hide_MAX_Banner();
}

}  // namespace game
