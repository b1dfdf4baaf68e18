#pragma once
// The mediation network's SDK as the game uses it: one SDK key, one unit identifier per
// format, a banner view and a medium-rectangle view moved and shown by unit, and
// interstitial and rewarded ads loaded in the background and shown when ready. Every
// event names its unit and arrives later through the engine's main-thread queue.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/AdTypes.h"

namespace platform {

enum class MediationErrorCode {
  Unspecified = -1,
  NoFill = 204,
  AdLoadFailed = -5001,
  AdDisplayFailed = -4205,
  NetworkError = -1000,
  NetworkTimeout = -1001,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
};
/// The code's name as the SDK prints it: "NoFill", "NetworkTimeout", ...
std::string_view MediationErrorCodeName(MediationErrorCode code);

struct MediationErrorInfo {
  MediationErrorCode Code = MediationErrorCode::Unspecified;
  std::string Message{};
};

/// What the SDK knows of a served ad.
struct MediationAdInfo {
  std::string AdUnitIdentifier{};
  /// "BANNER", "MREC", "INTER", "REWARDED".
  std::string AdFormat{};
  /// The network that served it.
  std::string NetworkName{};
  /// US dollars for this impression.
  double Revenue = 0;
};

struct MediationReward {
  std::string Label = "coins";
  int Amount = 1;
};

/// The SDK's callbacks for one format; a format fires only the ones that apply to it.
struct MediationAdEvents {
  std::function<void(const std::string& adUnitId, const MediationAdInfo&)> OnAdLoadedEvent;
  std::function<void(const std::string& adUnitId, const MediationErrorInfo&)> OnAdLoadFailedEvent;
  std::function<void(const std::string& adUnitId, const MediationAdInfo&)> OnAdClickedEvent;
  std::function<void(const std::string& adUnitId, const MediationAdInfo&)> OnAdRevenuePaidEvent;
  std::function<void(const std::string& adUnitId, const MediationErrorInfo&, const MediationAdInfo&)>
      OnAdDisplayFailedEvent;
  std::function<void(const std::string& adUnitId, const MediationAdInfo&)> OnAdDisplayedEvent;
  std::function<void(const std::string& adUnitId, const MediationAdInfo&)> OnAdHiddenEvent;
  std::function<void(const std::string& adUnitId, const MediationReward&, const MediationAdInfo&)>
      OnAdReceivedRewardEvent;
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  /// Runs later, once, after InitializeSdk.
  virtual void SetOnSdkInitialized(std::function<void()> initialized) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  /// The callbacks of Banner, MediumRectangle, Interstitial or Rewarded.
  virtual MediationAdEvents& Events(AdFormat format) = 0;

  /// Creates the banner view for `adUnitId`, hidden, and starts loading it (the SDK
  /// refreshes and reloads it by itself).
  virtual void CreateBanner(const std::string& adUnitId, ScreenAnchor position) = 0;
  virtual void UpdateBannerPosition(const std::string& adUnitId, ScreenAnchor position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void CreateMRec(const std::string& adUnitId, ScreenAnchor position) = 0;
  virtual void UpdateMRecPosition(const std::string& adUnitId, ScreenAnchor position) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  virtual void ShowMediationDebugger() = 0;
};

}  // namespace platform
