#pragma once
// The game-analytics SDK as the game calls it: one static door, as the SDK itself offers,
// bound to the engine's SDK by GAEvents. Until something is bound every call is dropped,
// so a scene without analytics (a test, a tool) runs unchanged.
#include <string_view>

#include "platform/analytics/GameAnalyticsSdk.h"

namespace game {

class GameAnalytics {
 public:
  GameAnalytics() = delete;

  /// Routes every call to `sdk` (null: drop them). Main thread only.
  static void Bind(platform::GameAnalyticsSdk* sdk) { sdk_ = sdk; }
  /// The SDK calls go to; null when none is bound.
  static platform::GameAnalyticsSdk* Bound() { return sdk_; }

  /// Starts the SDK; a second call does nothing.
  static void Initialize();
  /// A design event with its identifier text.
  static void NewDesignEvent(std::string_view eventId);
  /// A progression event with one text.
  static void NewProgressionEvent(platform::ProgressionStatus status, std::string_view progression01);
  /// A progression event with two texts.
  static void NewProgressionEvent(platform::ProgressionStatus status, std::string_view progression01,
                                  std::string_view progression02);
  /// A progression event with one text and a score.
  static void NewProgressionEvent(platform::ProgressionStatus status, std::string_view progression01, int score);
  /// `amount` of `currency` gained (source) or spent (sink) for an item.
  static void NewResourceEvent(platform::ResourceFlow flow, std::string_view currency, float amount,
                               std::string_view itemType, std::string_view itemId);
  /// A purchase of `amount` in `currency`.
  static void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId, std::string_view cartType);
  /// What happened to which kind of ad, from which network, at which placement.
  static void NewAdEvent(platform::AdAction action, platform::AdType type, std::string_view adSdkName,
                         std::string_view placement);
  /// Forwards the mediation network's impression-level revenue from now on.
  static void SubscribeMaxImpressions();

 private:
  static inline platform::GameAnalyticsSdk* sdk_ = nullptr;
};

}  // namespace game
