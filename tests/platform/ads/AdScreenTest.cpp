// What the simulated ads put on the screen: banner views at their anchors in phone points,
// labelled as test ads, and a full-screen ad whose controls sit where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ads/AdScreen.h"

namespace platform {
namespace {

const engine::Vec2 kPhone{540.f, 960.f};  // 1.5 pixels per point

// Compares whole labels, not parts of them, so "Close" does not match a box reading "Close in 4".
bool Draws(const engine::ScreenOverlay& overlay, const std::string& text) {
  return std::any_of(overlay.begin(), overlay.end(), [&](const engine::OverlayBox& box) { return box.text == text; });
}

TEST(AdScreen, BannersSitAtTheirAnchorsInPhonePoints) {
  struct Case {
    AdViewSize size;
    ScreenAnchor anchor;
    engine::UiRect rect;
  };
  // Rectangles are in pixels with the origin at the bottom left and y pointing up. A 320x50 banner
  // becomes 480x75 at 1.5 pixels per point, so at the top its y is 960 - 75 = 885. The 300x250
  // rectangle becomes 450x375, and centred it starts at (540 - 450) / 2 = 45 and (960 - 375) / 2 =
  // 292.5. The adaptive banner takes the full width.
  for (const Case& c : {Case{kStandardBanner, ScreenAnchor::BottomCenter, {30.f, 0.f, 480.f, 75.f}},
                        Case{kStandardBanner, ScreenAnchor::TopLeft, {0.f, 885.f, 480.f, 75.f}},
                        Case{kAnchoredAdaptiveBanner, ScreenAnchor::TopCenter, {0.f, 885.f, 540.f, 75.f}},
                        Case{kMediumRectangle, ScreenAnchor::Centered, {45.f, 292.5f, 450.f, 375.f}},
                        Case{kMediumRectangle, ScreenAnchor::CenterLeft, {0.f, 292.5f, 450.f, 375.f}},
                        Case{kMediumRectangle, ScreenAnchor::CenterRight, {90.f, 292.5f, 450.f, 375.f}},
                        Case{kMediumRectangle, ScreenAnchor::BottomRight, {90.f, 0.f, 450.f, 375.f}}}) {
    const engine::UiRect r = AdScreen::BannerRect(c.size, c.anchor, kPhone);
    EXPECT_FLOAT_EQ(r.x, c.rect.x) << ScreenAnchorName(c.anchor);
    EXPECT_FLOAT_EQ(r.y, c.rect.y) << ScreenAnchorName(c.anchor);
    EXPECT_FLOAT_EQ(r.width, c.rect.width) << ScreenAnchorName(c.anchor);
    EXPECT_FLOAT_EQ(r.height, c.rect.height) << ScreenAnchorName(c.anchor);
  }
}

TEST(AdScreen, ShownViewsAreLabelledAsTestAdsWithNetworkFormatSizeAndUnit) {
  AdScreen screen(5.0, 15.0);
  // No size is given, so the 320x50 in the expected label comes from the default.
  screen.AddBanner({.network = "Admob", .format = AdFormat::Banner, .unit = "ca-app-pub-1/2", .visible = true});
  const int hidden = screen.AddBanner({.network = "MAX", .format = AdFormat::MediumRectangle, .unit = "c58e",
                                       .size = kMediumRectangle, .visible = false});
  auto overlay = screen.Draw(kPhone);
  EXPECT_TRUE(Draws(overlay, "Test Ad - Admob Banner 320x50"));
  EXPECT_TRUE(Draws(overlay, "ca-app-pub-1/2"));
  EXPECT_FALSE(Draws(overlay, "c58e")) << "a hidden view draws nothing";
  screen.Banner(hidden)->visible = true;
  // The screen is drawn again because the earlier overlay was made while this view was hidden.
  EXPECT_TRUE(Draws(screen.Draw(kPhone), "Test Ad - MAX Square banner 300x250"));
  EXPECT_EQ(screen.Shown(AdFormat::MediumRectangle).size(), 1u);
}

TEST(AdScreen, FullScreenControlsComeWhenTheirFormatOffersThem) {
  struct Case {
    AdFormat format;
    double after;
    const char* corner;
    bool closable;
  };
  // Interstitials may close after 5 s and rewarded videos last 15 s, as passed to the screen
  // below. One second in, the corner counts down 5 - 1 = 4. A rewarded ad offers "Skip" until its
  // end, and an app-open ad can be closed from the start.
  for (const Case& c : {Case{AdFormat::Interstitial, 1.0, "Close in 4", false}, Case{AdFormat::Interstitial, 5.0, "Close", true},
                        Case{AdFormat::Rewarded, 3.0, "Skip", false}, Case{AdFormat::Rewarded, 15.0, "Close", true},
                        Case{AdFormat::AppOpen, 0.0, "", true}}) {
    AdScreen screen(5.0, 15.0);
    bool earned = false, closedEarned = false;
    ASSERT_TRUE(screen.Present({.network = "MAX", .format = c.format, .unit = "u",
                                .onEarned = [&] { earned = true; },
                                .onClosed = [&](bool e) { closedEarned = e; }}));
    // The refused ad must leave the first one untouched, because the checks below still expect the
    // first ad's controls and callbacks.
    EXPECT_FALSE(screen.Present({.format = AdFormat::Interstitial})) << "one full-screen ad at a time";
    screen.Tick(c.after);
    const auto overlay = screen.Draw(kPhone);
    if (*c.corner) {
      EXPECT_TRUE(Draws(overlay, c.corner)) << c.corner;
    }
    if (c.format == AdFormat::AppOpen) {
      EXPECT_TRUE(Draws(overlay, "Continue to app"));
    }
    EXPECT_EQ(screen.Close(), c.closable) << c.corner;
    // The reward depends on the time watched, not on closing: it is granted by 15 s, and the close
    // callback then reports the same answer.
    EXPECT_EQ(earned, c.format == AdFormat::Rewarded && c.after >= 15.0);
    if (c.closable) {
      EXPECT_EQ(closedEarned, earned);
    }
  }
}

TEST(AdScreen, APressOnTheCornerSkipsOrClosesAndNothingReachesTheGame) {
  // No time passes in this test, so the 10 s video is unfinished and its corner control means skip
  // rather than close.
  AdScreen screen(0.0, 10.0);
  bool closed = false;
  screen.Present({.format = AdFormat::Rewarded, .onClosed = [&](bool) { closed = true; }});
  EXPECT_TRUE(screen.Press({270.f, 100.f}, kPhone)) << "a press anywhere is the ad's";
  EXPECT_TRUE(screen.FullScreenUp());
  // With y pointing up, this is 20 pixels in from the right edge and 40 down from the top, inside
  // the corner control.
  EXPECT_TRUE(screen.Press({540.f - 20.f, 960.f - 40.f}, kPhone));
  EXPECT_TRUE(closed) << "the corner is the skip control";
  EXPECT_FALSE(screen.Press({270.f, 480.f}, kPhone)) << "nothing up: the press is the game's";
}

}  // namespace
}  // namespace platform
