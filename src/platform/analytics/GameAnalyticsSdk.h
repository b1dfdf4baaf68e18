#pragma once
// The game-analytics SDK: typed design, progression, resource, business and ad events, and
// a subscription that forwards the mediation network's impression-level revenue.
#include <string>
#include <string_view>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, Loaded };
enum class AdType { RewardedVideo, Interstitial, Banner };

/// Wire names: "Start", "Complete", "Fail".
std::string_view ProgressionStatusName(ProgressionStatus status);
/// Wire names: "Source", "Sink".
std::string_view ResourceFlowName(ResourceFlow flow);
/// Wire names: "clicked", "show", "failed_show", "loaded".
std::string_view AdActionName(AdAction action);
/// Wire names: "rewarded_video", "interstitial", "banner".
std::string_view AdTypeName(AdType type);

/// One paid impression as the mediation network reports it.
struct AdImpression {
  std::string adNetwork{};
  std::string adUnit{};
  std::string adFormat{};
  std::string placement{};
  double revenue = 0;
  std::string currency = "USD";
};

class GameAnalyticsSdk {
 public:
  virtual ~GameAnalyticsSdk() = default;
  /// Starts the SDK; calling it again does nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  /// A design event with its identifier text.
  virtual void NewDesignEvent(std::string_view eventId) = 0;
  /// A progression event with one progression text.
  virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression01) = 0;
  /// A progression event with two progression texts.
  virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                   std::string_view progression02) = 0;
  /// A progression event with one progression text and an integer score.
  virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression01, int score) = 0;
  /// A resource event: `amount` of `currency` gained (source) or spent (sink).
  virtual void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                std::string_view itemType, std::string_view itemId) = 0;
  /// A business event: a purchase of `amount` in `currency`.
  virtual void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                std::string_view itemId, std::string_view cartType) = 0;
  /// An ad event: what happened to which kind of ad, from which network, at which placement.
  virtual void NewAdEvent(AdAction action, AdType type, std::string_view adSdkName, std::string_view placement) = 0;
  /// From now on impressions passed to ReportImpression are sent; before, they are ignored.
  virtual void SubscribeMaxImpressions() = 0;
  /// The mediation network's revenue callback lands here once subscribed.
  virtual void ReportImpression(const AdImpression& impression) = 0;
};

}  // namespace platform
