#pragma once
// The bot's hands on the ads: it closes interstitials and app-open ads as soon as they
// offer it, watches the videos it chose (the bomb's) to their end, skips any other, and
// counts the ads of each format it saw.
#include <set>
#include <string>

namespace app {

class GameSession;

class AutoplayBotAds {
 public:
  explicit AutoplayBotAds(GameSession& session) : session_(session) {}

  /// Looks at the screen after a frame; true while an ad holds it (the game is paused).
  bool Frame();
  /// Whether the bot may ask for a video now: not again within a few seconds of the last
  /// ask, so a video the network has not loaded yet is not asked for every frame.
  bool MayAskForVideo() const { return framesSinceAsk_ >= kFramesBetweenAsks; }
  /// The bot asked for the video now coming up and watches it to the end.
  void ChoseVideo() {
    chosenVideo_ = true;
    framesSinceAsk_ = 0;
  }
  /// "ads seen banner N mrec N interstitial N rewarded N appopen N".
  std::string Summary() const;

 private:
  void CountViews();

  static constexpr long kFramesBetweenAsks = 180;

  GameSession& session_;
  long framesSinceAsk_ = kFramesBetweenAsks;
  bool chosenVideo_ = false;
  std::set<int> bannersSeen_;
  std::set<int> mrecsSeen_;
};

}  // namespace app
