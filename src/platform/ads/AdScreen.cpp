/*
 * Keeps the banner list and the one full-screen ad slot, and turns both into hit tests and overlay
 * boxes. Tick moves the full-screen ad's clock, SecondsUntilClosable derives from it what Close
 * may do, and both Close and Skip end in CloseNow, which reports to the network through the ad's
 * callbacks. Press and Draw compute their rectangles from the same helpers, LayoutFor and
 * BannerRect, so a change to a position reaches both. Coordinates are pixels with y growing
 * upwards from the bottom edge, and fixed sizes are points multiplied by Density.
 */
#include "platform/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::UiRect;
using engine::Vec2;
using engine::Vec4;

// Phones lay ads out in density-independent points; a 360-point-wide phone is the common case.
constexpr float kPointsAcross = 360.f;

// Pixels per point, taken from the width alone: 1080 pixels across give 3. The floor of 0.5 takes
// over below 180 pixels, so text and controls do not shrink towards nothing.
float Density(const Vec2& screen) { return std::max(0.5f, screen.x / kPointsAcross); }

const Vec4 kBackdrop{0.07f, 0.08f, 0.11f, 1.f};
const Vec4 kCard{0.16f, 0.18f, 0.24f, 1.f};
const Vec4 kAccent{0.18f, 0.52f, 0.95f, 1.f};
const Vec4 kControl{0.f, 0.f, 0.f, 0.55f};
const Vec4 kMuted{0.72f, 0.75f, 0.82f, 1.f};
const Vec4 kBannerFill{0.96f, 0.96f, 0.93f, 1.f};
const Vec4 kBannerText{0.15f, 0.15f, 0.18f, 1.f};
const Vec4 kBadge{1.f, 0.78f, 0.16f, 1.f};

engine::OverlayBox Box(const UiRect& rect, const Vec4& color, float radius = 0.f) {
  return engine::OverlayBox{.rect = rect, .color = color, .cornerRadius = radius};
}

// The fill is fully transparent, so a label shows only its text and has to be pushed after the box
// it sits on.
engine::OverlayBox Label(const UiRect& rect, std::string text, float size, const Vec4& color,
                         engine::TextAlignment alignment = engine::TextAlignment::Center) {
  return engine::OverlayBox{.rect = rect, .color = Vec4(0.f), .text = std::move(text), .textSize = size,
                            .textColor = color, .alignment = alignment};
}

// Rounds up, so 4.2 reads "5" and a countdown shows "1" until the wait has really run out; a
// negative wait reads "0".
std::string Seconds(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds)))); }

}  // namespace

std::string_view FormatCaption(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "App open";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MediumRectangle: return "Square banner";
  }
  return "Banner";
}

// The full-screen controls, shared by drawing and hit testing so a tap lands where it shows.
struct AdScreen::Layout {
  UiRect corner;   // close / skip, top right
  UiRect action;   // "Install", middle
  UiRect bottom;   // app-open "Continue", rewarded progress
  // Kept beside the rectangles so that DrawFullScreen scales its text and margins by the factor
  // they were built with.
  float density = 1.f;
};

AdScreen::AdScreen(double interstitialCloseAfter, double rewardedLength)
    : interstitialCloseAfter_(interstitialCloseAfter), rewardedLength_(rewardedLength) {}

// The id in the passed slot is overwritten. Ids count up from 1 and are not reused after a
// removal, and appending keeps the list in order of age, which Shown, Draw and Press rely on.
int AdScreen::AddBanner(AdBannerSlot slot) {
  slot.id = nextBannerId_++;
  banners_.push_back(std::move(slot));
  return banners_.back().id;
}

// The pointer leads into the vector, so a later AddBanner or RemoveBanner can leave it dangling;
// hold on to the id and look the view up again.
AdBannerSlot* AdScreen::Banner(int id) {
  for (auto& slot : banners_) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

void AdScreen::RemoveBanner(int id) {
  std::erase_if(banners_, [id](const AdBannerSlot& slot) { return slot.id == id; });
}

// These pointers also lead into banners_ and last only until the list next changes.
std::vector<const AdBannerSlot*> AdScreen::Shown(AdFormat format) const {
  std::vector<const AdBannerSlot*> shown;
  for (const auto& slot : banners_) {
    if (slot.visible && slot.format == format) shown.push_back(&slot);
  }
  return shown;
}

bool AdScreen::Present(FullScreenAdShow show) {
  if (current_) return false;
  // Counted after the refusal above, so an ad turned away does not add to the total. The
  // enumerator's value is the index into a five-entry array, so a further format needs a larger
  // array.
  ++presented_[static_cast<int>(show.format)];
  current_ = Up{.show = std::move(show)};
  return true;
}

int AdScreen::PresentedCount(AdFormat format) const { return presented_[static_cast<int>(format)]; }

// With a close delay of 5 and 3.5 seconds elapsed this gives 1.5. Formats outside the two timed
// cases can be closed at once, and so the result is 0 for them, as it is with no ad up.
double AdScreen::SecondsUntilClosable() const {
  if (!current_) return 0.0;
  switch (current_->show.format) {
    case AdFormat::Interstitial: return std::max(0.0, interstitialCloseAfter_ - current_->elapsed);
    case AdFormat::Rewarded: return std::max(0.0, rewardedLength_ - current_->elapsed);
    default: return 0.0;
  }
}

void AdScreen::Tick(double seconds) {
  if (!current_) return;
  current_->elapsed += seconds;
  if (current_->show.format == AdFormat::Rewarded && !current_->earned && current_->elapsed >= rewardedLength_) {
    // Set before the callback, so Earned() already answers true inside it, and later ticks cannot
    // grant the reward a second time.
    current_->earned = true;
    if (current_->show.onEarned) current_->show.onEarned();
  }
}

bool AdScreen::Close() {
  if (!current_ || SecondsUntilClosable() > 0.0) return false;
  CloseNow();
  return true;
}

bool AdScreen::Skip() {
  // Refused once the reward is earned: from then on the ad has to go through Close, which reports
  // it as earned.
  if (!current_ || current_->show.format != AdFormat::Rewarded || current_->earned) return false;
  CloseNow();
  return true;
}

// Needs an ad to be up, since current_ is dereferenced unchecked; Close and Skip both test that
// first.
void AdScreen::CloseNow() {
  // Taken off first: what the close tells the network may put the next ad up.
  Up closed = std::move(*current_);
  current_.reset();
  if (closed.show.onClosed) closed.show.onClosed(closed.earned);
}

// Leaves the ad up and its clock untouched. The result says that an ad took the tap, even when it
// has no onClicked.
bool AdScreen::Tap() {
  if (!current_) return false;
  if (current_->show.onClicked) current_->show.onClicked();
  return true;
}

// On a 1080 by 1920 screen the density is 3 and the corner control becomes x 792, y 1764, 252 wide
// and 108 high. That leaves 12 points free at the right edge and 16 at the top.
AdScreen::Layout AdScreen::LayoutFor(const Vec2& screen) const {
  Layout layout;
  const float d = layout.density = Density(screen);
  layout.corner = {screen.x - 96.f * d, screen.y - 52.f * d, 84.f * d, 36.f * d};
  layout.action = {screen.x * 0.5f - 110.f * d, screen.y * 0.34f, 220.f * d, 48.f * d};
  layout.bottom = {24.f * d, 40.f * d, screen.x - 48.f * d, 52.f * d};
  return layout;
}

bool AdScreen::Press(const Vec2& pixel, const Vec2& screen) {
  if (current_) {
    const Layout layout = LayoutFor(screen);
    const AdFormat format = current_->show.format;
    // The ad holds the whole screen: every press is its own, on a control or not.
    if (layout.corner.Contains(pixel)) {
      // The corner control has two meanings: before the reward it skips the video, otherwise it
      // asks Close, which may still refuse during an interstitial's countdown. The press counts as
      // taken either way.
      if (format == AdFormat::Rewarded && !current_->earned) {
        Skip();
      } else {
        Close();
      }
    } else if (format == AdFormat::AppOpen && layout.bottom.Contains(pixel)) {
      Close();
    } else if (layout.action.Contains(pixel)) {
      Tap();
    }
    return true;
  }
  // Walks backwards because Draw paints later banners over earlier ones, so the topmost view under
  // the finger gets the press.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    if (!it->visible || !BannerRect(it->size, it->anchor, screen).Contains(pixel)) continue;
    // A view without a callback still swallows the press. The loop must not go on after the
    // callback, which may add or remove banners and so invalidate the iterator.
    if (it->onTap) it->onTap();
    return true;
  }
  return false;
}

UiRect AdScreen::BannerRect(const AdViewSize& size, ScreenAnchor anchor, const Vec2& screen) {
  const float d = Density(screen);
  // A full-width size ignores its own width and spans the screen, while its height still scales
  // with the density. A 320 by 50 view on a 1080-pixel screen is 960 by 150.
  const float width = size.FullWidth() ? screen.x : static_cast<float>(size.width) * d;
  const float height = static_cast<float>(size.height) * d;
  const int column = static_cast<int>(anchor) % 3;  // enumerators run left, centre, right
  const int row = static_cast<int>(anchor) / 3;     // top, centre, bottom
  float x = 0.f, y = 0.f;
  // The centre row lists "Centered" first, then left and right.
  const int horizontal = row == 1 ? (column == 0 ? 1 : column == 1 ? 0 : 2) : column;
  x = horizontal == 0 ? 0.f : horizontal == 1 ? (screen.x - width) * 0.5f : screen.x - width;
  // Row 0 subtracts the height because y names a rectangle's lower edge; the bottom row therefore
  // sits at 0.
  y = row == 0 ? screen.y - height : row == 1 ? (screen.y - height) * 0.5f : 0.f;
  return {x, y, width, height};
}

// Boxes pushed later cover earlier ones, which is why the full-screen ad is added after the
// banners.
engine::ScreenOverlay AdScreen::Draw(const Vec2& screen) const {
  engine::ScreenOverlay out;
  const float d = Density(screen);
  for (const auto& slot : banners_) {
    if (!slot.visible) continue;
    const UiRect rect = BannerRect(slot.size, slot.anchor, screen);
    out.push_back(Box(rect, kBannerFill));
    out.push_back(Box({rect.x, rect.y, 3.f * d, rect.height}, kBadge));
    // Splits at 120 points. A 50-point banner is cut into two lines of 25; a 250-point one gets
    // lines of 62.5 that meet at its middle, with larger text.
    const bool tall = rect.height > 120.f * d;
    const float text = (tall ? 15.f : 11.f) * d;
    const float line = rect.height / (tall ? 4.f : 2.f);
    const float top = tall ? rect.y + rect.height * 0.5f : rect.y + line;
    out.push_back(Label({rect.x, top, rect.width, line}, "Test Ad - " + slot.network + " " +
                        std::string(FormatCaption(slot.format)) + " " + SizeLabel(slot.size), text, kBannerText));
    out.push_back(Label({rect.x, top - line, rect.width, line}, slot.unit, text * 0.9f, kBannerText));
  }
  if (current_) DrawFullScreen(screen, out);
  return out;
}

// Expects an ad to be up; Draw checks this before calling. The backdrop goes in first and covers
// the banners already in the list.
void AdScreen::DrawFullScreen(const Vec2& screen, engine::ScreenOverlay& out) const {
  const Layout layout = LayoutFor(screen);
  const float d = layout.density;
  const FullScreenAdShow& show = current_->show;
  out.push_back(Box({0.f, 0.f, screen.x, screen.y}, kBackdrop));
  out.push_back(Box({16.f * d, screen.y - 48.f * d, 76.f * d, 28.f * d}, kBadge, 6.f * d));
  out.push_back(Label({16.f * d, screen.y - 48.f * d, 76.f * d, 28.f * d}, "Test Ad", 13.f * d, kBackdrop));
  const UiRect card{20.f * d, screen.y * 0.46f, screen.x - 40.f * d, screen.y * 0.32f};
  out.push_back(Box(card, kCard, 14.f * d));
  // The three text rows take fractions of the card's height measured from its lower edge: 0.62 to
  // 0.88, 0.40 to 0.60 and 0.14 to 0.34, so they do not overlap.
  out.push_back(Label({card.x, card.y + card.height * 0.62f, card.width, card.height * 0.26f}, show.network, 30.f * d,
                      Vec4(1.f)));
  out.push_back(Label({card.x, card.y + card.height * 0.40f, card.width, card.height * 0.2f},
                      std::string(FormatCaption(show.format)), 18.f * d, kMuted));
  out.push_back(Label({card.x, card.y + card.height * 0.14f, card.width, card.height * 0.2f}, show.unit, 11.f * d, kMuted));
  out.push_back(Box(layout.action, kAccent, 10.f * d));
  out.push_back(Label(layout.action, "Install", 17.f * d, Vec4(1.f)));

  // The same value Close tests, so the interstitial's label changes to "Close" exactly when
  // closing would succeed.
  const double wait = SecondsUntilClosable();
  switch (show.format) {
    case AdFormat::Interstitial:
      out.push_back(Box(layout.corner, kControl, 8.f * d));
      out.push_back(Label(layout.corner, wait > 0.0 ? "Close in " + Seconds(wait) : "Close", 13.f * d, Vec4(1.f)));
      break;
    case AdFormat::Rewarded: {
      out.push_back(Box(layout.corner, kControl, 8.f * d));
      out.push_back(Label(layout.corner, current_->earned ? "Close" : "Skip", 13.f * d, Vec4(1.f)));
      // The clock runs on after the video's end, hence the cap at 1; a length of zero counts as
      // full instead of dividing by it. After 6 of 15 seconds the bar is 0.4 full.
      const float fraction = rewardedLength_ > 0.0 ? static_cast<float>(std::min(1.0, current_->elapsed / rewardedLength_)) : 1.f;
      const UiRect track{layout.bottom.x, layout.bottom.y, layout.bottom.width, 8.f * d};
      out.push_back(Box(track, kCard, 4.f * d));
      out.push_back(Box({track.x, track.y, track.width * fraction, track.height}, kAccent, 4.f * d));
      const std::string caption = current_->earned ? "Reward earned" : "Reward in " + Seconds(wait) + " s";
      out.push_back(Label({track.x, track.y + 14.f * d, track.width, 24.f * d}, caption, 14.f * d, kMuted));
      break;
    }
    // The whole bottom rectangle is the button here, matching the area Press tests for app-open
    // ads.
    default:
      out.push_back(Box(layout.bottom, kAccent, 12.f * d));
      out.push_back(Label(layout.bottom, "Continue to app", 17.f * d, Vec4(1.f)));
      break;
  }
}

}  // namespace platform
