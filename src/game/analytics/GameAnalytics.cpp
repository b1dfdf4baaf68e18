/*
 * Passes the game's calls with unchanged arguments to the one bound SDK. Each method tests the
 * shared pointer first, so a call made before binding or after unbinding is dropped, not queued.
 */
#include "game/analytics/GameAnalytics.h"

namespace game {

// Must come after Bind, since a later Bind does not repeat it; GAEvents binds in Awake and
// initialises in Start.
void GameAnalytics::Initialize() {
  if (sdk_) sdk_->Initialize();
}

void GameAnalytics::NewDesignEvent(std::string_view eventId) {
  if (sdk_) sdk_->NewDesignEvent(eventId);
}

void GameAnalytics::NewProgressionEvent(platform::ProgressionStatus status, std::string_view progression01) {
  if (sdk_) sdk_->NewProgressionEvent(status, progression01);
}

void GameAnalytics::NewProgressionEvent(platform::ProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02) {
  if (sdk_) sdk_->NewProgressionEvent(status, progression01, progression02);
}

// The type of the third argument chooses the overload: an int, as from AnalyticsScore, lands here,
// and a text, as from AnalyticsNumber, lands in the one above.
void GameAnalytics::NewProgressionEvent(platform::ProgressionStatus status, std::string_view progression01,
                                        int score) {
  if (sdk_) sdk_->NewProgressionEvent(status, progression01, score);
}

void GameAnalytics::NewResourceEvent(platform::ResourceFlow flow, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
  if (sdk_) sdk_->NewResourceEvent(flow, currency, amount, itemType, itemId);
}

void GameAnalytics::NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                     std::string_view itemId, std::string_view cartType) {
  if (sdk_) sdk_->NewBusinessEvent(currency, amount, itemType, itemId, cartType);
}

void GameAnalytics::NewAdEvent(platform::AdAction action, platform::AdType type, std::string_view adSdkName,
                               std::string_view placement) {
  if (sdk_) sdk_->NewAdEvent(action, type, adSdkName, placement);
}

void GameAnalytics::SubscribeMaxImpressions() {
  if (sdk_) sdk_->SubscribeMaxImpressions();
}

}  // namespace game
