#pragma once
// What the simulated ad SDKs put on the phone's screen: banner views at their anchors, and
// at most one full-screen ad (interstitial, rewarded video, app-open) that takes the whole
// screen and all input. A full-screen ad runs on its own clock: an interstitial offers its
// close control after a few seconds, a rewarded video plays to its end (where the reward is
// earned) with a skip control that earns nothing, an app-open ad offers "Continue". The
// screen also lays all of it out as boxes for the renderer, readable headless.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ScreenOverlay.h"
#include "platform/ads/AdTypes.h"

namespace platform {

struct AdBannerSlot {
  int id = 0;
  std::string network{};
  AdFormat format = AdFormat::Banner;
  std::string unit{};
  AdViewSize size = kStandardBanner;
  ScreenAnchor anchor = ScreenAnchor::BottomCenter;
  bool visible = false;
  /// Tapped by the player: the network opens the ad's store page.
  std::function<void()> onTap{};
};

/// One full-screen ad on the screen and what it tells its network.
struct FullScreenAdShow {
  std::string network{};
  AdFormat format = AdFormat::Interstitial;
  std::string unit{};
  /// Rewarded: the video reached its end.
  std::function<void()> onEarned{};
  /// The ad itself was tapped: its store page opens.
  std::function<void()> onClicked{};
  /// The player closed it (`earned`: a rewarded video had been watched to the end).
  std::function<void(bool earned)> onClosed{};
};

class AdScreen {
 public:
  /// `interstitialCloseAfter` and `rewardedLength` in seconds of the ad's own clock.
  AdScreen(double interstitialCloseAfter, double rewardedLength);

  /// Puts a banner view on the screen (shown or not as `slot.visible` says); returns its id.
  int AddBanner(AdBannerSlot slot);
  /// The view `id`, or null once removed.
  AdBannerSlot* Banner(int id);
  void RemoveBanner(int id);
  /// The shown banner views of `format` (Banner or MediumRectangle), oldest first.
  std::vector<const AdBannerSlot*> Shown(AdFormat format) const;

  /// Puts `show` up; false (and nothing changes) while another full-screen ad is up.
  bool Present(FullScreenAdShow show);
  bool FullScreenUp() const { return current_.has_value(); }
  /// The ad up now, or null.
  const FullScreenAdShow* Current() const { return current_ ? &current_->show : nullptr; }
  /// Seconds the ad up now has been shown, on its own clock.
  double Elapsed() const { return current_ ? current_->elapsed : 0.0; }
  /// Seconds until the close control shows (0: it shows now); rewarded videos until their end.
  double SecondsUntilClosable() const;
  /// Rewarded: the video reached its end and the reward was earned.
  bool Earned() const { return current_ && current_->earned; }
  /// How many full-screen ads of `format` were put up so far.
  int PresentedCount(AdFormat format) const;

  /// Runs the full-screen ad's clock (a rewarded video earns its reward at its end).
  void Tick(double seconds);
  /// The close control (the app-open ad's "Continue"); false when it is not offered yet.
  bool Close();
  /// A rewarded video's skip control: closes it early, nothing earned; false otherwise.
  bool Skip();
  /// The ad itself tapped (its "Install" button): false when no full-screen ad is up.
  bool Tap();
  /// A press at `pixel` on a screen of `screen` pixels: full-screen controls first, then
  /// banner views. True when something took it.
  bool Press(const engine::Vec2& pixel, const engine::Vec2& screen);

  /// Everything on the screen as boxes for a screen of `screen` pixels, in draw order.
  engine::ScreenOverlay Draw(const engine::Vec2& screen) const;

  /// Where a banner view of `size` at `anchor` sits on a screen of `screen` pixels.
  static engine::UiRect BannerRect(const AdViewSize& size, ScreenAnchor anchor, const engine::Vec2& screen);

 private:
  struct Up {
    FullScreenAdShow show;
    double elapsed = 0.0;
    bool earned = false;
  };
  struct Layout;
  Layout LayoutFor(const engine::Vec2& screen) const;
  void CloseNow();
  void DrawFullScreen(const engine::Vec2& screen, engine::ScreenOverlay& out) const;

  double interstitialCloseAfter_;
  double rewardedLength_;
  std::vector<AdBannerSlot> banners_;
  int nextBannerId_ = 1;
  std::optional<Up> current_;
  int presented_[5] = {0, 0, 0, 0, 0};
};

/// "Interstitial", "Rewarded video", "App open", "Banner", "Square banner".
std::string_view FormatCaption(AdFormat format);

}  // namespace platform
