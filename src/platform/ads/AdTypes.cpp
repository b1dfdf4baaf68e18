/*
 * Gives the ad enums and sizes their text form. The format names double as keys in the settings
 * file, so they are more than labels. SizeLabel feeds the caption drawn on test banners. The enum
 * switches end in a fallback for values that match no case.
 */
#include "platform/ads/AdTypes.h"

namespace platform {

std::string_view AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    // AdSettings looks this exact word up in a network's section; with a different spelling the
    // entry would go unread and the format would run on defaults.
    case AdFormat::MediumRectangle: return "mrec";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "appopen";
  }
  return "banner";
}

std::string_view ScreenAnchorName(ScreenAnchor anchor) {
  switch (anchor) {
    case ScreenAnchor::TopLeft: return "top-left";
    case ScreenAnchor::TopCenter: return "top-center";
    case ScreenAnchor::TopRight: return "top-right";
    case ScreenAnchor::Centered: return "centered";
    case ScreenAnchor::CenterLeft: return "center-left";
    case ScreenAnchor::CenterRight: return "center-right";
    case ScreenAnchor::BottomLeft: return "bottom-left";
    case ScreenAnchor::BottomCenter: return "bottom-center";
    case ScreenAnchor::BottomRight: return "bottom-right";
  }
  return "bottom-center";
}

std::string SizeLabel(const AdViewSize& size) {
  switch (size.kind) {
    case AdViewSize::Kind::AnchoredAdaptive: return "adaptive";
    case AdViewSize::Kind::Smart: return "smart";
    // Covers the remaining kinds by their numbers: width 320 and height 50 give "320x50".
    default: return std::to_string(size.width) + "x" + std::to_string(size.height);
  }
}

}  // namespace platform
