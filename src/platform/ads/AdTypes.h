#pragma once
// Vocabulary both ad SDKs share with the game: where a view sits, how big it is, what an
// error and a paid value look like, and the app's foreground/background state.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The app as the phone sees it: on screen, or left for another app (home, a store page).
enum class AppState { Foreground, Background };
/// "Foreground", "Background".
std::string_view AppStateName(AppState state);

/// Ad formats the simulated networks serve.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
/// "banner", "mrec", "interstitial", "rewarded", "appopen": the settings file's keys too.
std::string_view AdFormatName(AdFormat format);
/// Formats that cover the whole screen while shown.
inline bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

/// The nine anchor points a banner or square banner can be placed at.
enum class ScreenAnchor { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
/// "top-left", "top-center", ... "bottom-right".
std::string_view ScreenAnchorName(ScreenAnchor anchor);

/// A banner size in density-independent points. Adaptive and smart banners take the
/// screen's full width at draw time; `width` is then only their narrowest.
struct AdViewSize {
  enum class Kind { Standard, MediumRectangle, AnchoredAdaptive, Smart };
  Kind kind = Kind::Standard;
  int width = 320;
  int height = 50;
  bool FullWidth() const { return kind == Kind::AnchoredAdaptive || kind == Kind::Smart; }
  bool operator==(const AdViewSize&) const = default;
};
inline constexpr AdViewSize kStandardBanner{AdViewSize::Kind::Standard, 320, 50};
inline constexpr AdViewSize kMediumRectangle{AdViewSize::Kind::MediumRectangle, 300, 250};
inline constexpr AdViewSize kAnchoredAdaptiveBanner{AdViewSize::Kind::AnchoredAdaptive, 320, 50};
inline constexpr AdViewSize kSmartBanner{AdViewSize::Kind::Smart, 320, 50};
/// "320x50", "300x250", "adaptive", "smart".
std::string SizeLabel(const AdViewSize& size);

/// A load or show failure as the network reports it.
struct AdFailure {
  int code = 0;
  std::string message{};
};

/// What one impression paid, as the first network reports it: micro-units of `currencyCode`.
struct AdPaidValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode = "USD";
};

}  // namespace platform
