/*
 * Deals with whichever ad is up after each frame and tells the caller whether the game is held by
 * it. Frame tallies the visible slots first, then either leaves, watches or closes the current ad.
 * Slot ids go into sets, so a banner that stays up for many frames counts once.
 */
#include "app/AutoplayBotAds.h"

#include "app/AdPlay.h"
#include "platform/ads/AdSimulation.h"

namespace app {

bool AutoplayBotAds::Frame() {
  auto* phone = AdPhone(session_);
  if (!phone) return false;
  CountViews();
  ++framesSinceAsk_;
  auto& screen = phone->Screen();
  const auto* up = screen.Current();
  if (!up) return phone->InBackground();
  if (up->format == platform::AdFormat::Rewarded && !screen.Earned()) {
    // A video the bot did not ask for is left at once; its own plays on.
    if (!chosenVideo_) screen.Skip();
    return true;
  }
  // A rewarded video gets here only after its reward is earned, other formats directly. If Close
  // fails, chosenVideo_ stays set and the next frame tries again.
  if (screen.SecondsUntilClosable() <= 0.0 && screen.Close()) chosenVideo_ = false;
  return true;
}

void AutoplayBotAds::CountViews() {
  const auto& screen = AdPhone(session_)->Screen();
  for (const auto* slot : screen.Shown(platform::AdFormat::Banner)) bannersSeen_.insert(slot->id);
  for (const auto* slot : screen.Shown(platform::AdFormat::MediumRectangle)) mrecsSeen_.insert(slot->id);
}

std::string AutoplayBotAds::Summary() const {
  auto* phone = AdPhone(session_);
  auto count = [phone](platform::AdFormat format) {
    return std::to_string(phone ? phone->Screen().PresentedCount(format) : 0);
  };
  return "ads seen banner " + std::to_string(bannersSeen_.size()) + " mrec " + std::to_string(mrecsSeen_.size()) +
         " interstitial " + count(platform::AdFormat::Interstitial) + " rewarded " + count(platform::AdFormat::Rewarded) +
         " appopen " + count(platform::AdFormat::AppOpen);
}

}  // namespace app
