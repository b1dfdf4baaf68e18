#pragma once
// The network values the banner mappings produce: the first network's banner sizes and
// positions, the mediation network's banner and view positions.
#include "platform/ads/AdTypes.h"
#include "platform/ads/FirstNetworkSdk.h"

namespace game {

/// Where the first network puts a banner view.
using AdmobAdPosition = platform::FirstNetworkAdPosition;
/// Where the mediation network puts its banner.
using MaxBannerPosition = platform::ScreenAnchor;
/// Where the mediation network puts its square (MREC) view.
using MaxViewPosition = platform::ScreenAnchor;
/// A first-network banner size.
using AdmobBannerSize = platform::AdViewSize;

inline AdmobBannerSize AdmobStandardBanner() { return platform::kStandardBanner; }
inline AdmobBannerSize AdmobAdaptiveBanner() { return platform::kAnchoredAdaptiveBanner; }
inline AdmobBannerSize AdmobSmartBanner() { return platform::kSmartBanner; }

}  // namespace game
