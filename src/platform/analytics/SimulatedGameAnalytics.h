#pragma once
// A stand-in for the game-analytics SDK. Each event goes to the sink under its category
// ("design", "progression", "resource", "business", "ads", "impression") with the fields
// the SDK would send: the colon-joined event identifier and, where it has them, score,
// amount, currency, cart type, ad fields.
#include <atomic>

#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace platform {

class SimulatedGameAnalytics final : public GameAnalyticsSdk {
 public:
  explicit SimulatedGameAnalytics(AnalyticsSink& sink) : sink_(sink) {}

  void Initialize() override;
  bool IsInitialized() const override { return initialized_.load(); }
  void NewDesignEvent(std::string_view eventId) override;
  void NewProgressionEvent(ProgressionStatus status, std::string_view progression01) override;
  void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                           std::string_view progression02) override;
  void NewProgressionEvent(ProgressionStatus status, std::string_view progression01, int score) override;
  void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                        std::string_view itemId) override;
  void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                        std::string_view cartType) override;
  void NewAdEvent(AdAction action, AdType type, std::string_view adSdkName, std::string_view placement) override;
  void SubscribeMaxImpressions() override;
  void ReportImpression(const AdImpression& impression) override;

  /// Whether impressions are forwarded.
  bool SubscribedToImpressions() const { return subscribed_.load(); }

 private:
  void Send(std::string_view category, std::string payload);

  AnalyticsSink& sink_;
  std::atomic<bool> initialized_{false};
  std::atomic<bool> subscribed_{false};
};

}  // namespace platform
