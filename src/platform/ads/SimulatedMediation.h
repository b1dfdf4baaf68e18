#pragma once
// The mediation network's SDK, simulated on the phone of AdSimulation. The banner and the
// MREC view load when created and reload by themselves after a failure; they pay when
// they are shown with a fresh ad. Interstitial and rewarded ads load per unit in the
// background and show on the AdScreen. Every event names its unit and goes through the
// main-thread queue.
#include <map>
#include <string>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/MediationSdk.h"

namespace platform {

class SimulatedMediation : public MediationSdk {
 public:
  static constexpr const char* kNetworkName = "MAX";

  explicit SimulatedMediation(AdSimulation& simulation) : sim_(simulation) {}

  void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
  void SetOnSdkInitialized(std::function<void()> initialized) override { onInitialized_ = std::move(initialized); }
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void SetHasUserConsent(bool consent) override { userConsent_ = consent; }
  MediationAdEvents& Events(AdFormat format) override { return events_[format]; }

  void CreateBanner(const std::string& adUnitId, ScreenAnchor position) override;
  void UpdateBannerPosition(const std::string& adUnitId, ScreenAnchor position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void CreateMRec(const std::string& adUnitId, ScreenAnchor position) override;
  void UpdateMRecPosition(const std::string& adUnitId, ScreenAnchor position) override;
  void ShowMRec(const std::string& adUnitId) override;
  void HideMRec(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override { LoadFullScreen(AdFormat::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const override { return Ready(AdFormat::Interstitial, adUnitId); }
  void ShowInterstitial(const std::string& adUnitId) override { ShowFullScreen(AdFormat::Interstitial, adUnitId); }
  void LoadRewardedAd(const std::string& adUnitId) override { LoadFullScreen(AdFormat::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return Ready(AdFormat::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) override { ShowFullScreen(AdFormat::Rewarded, adUnitId); }
  void ShowMediationDebugger() override;

  /// Every paid impression also goes to `listener` (on the main thread, beside the adapter's
  /// revenue event): how the game-analytics SDK's impression subscription hears this network.
  void SetImpressionListener(std::function<void(const MediationAdInfo&)> listener) {
    impressionListener_ = std::move(listener);
  }
  const std::string& SdkKey() const { return sdkKey_; }
  bool HasUserConsent() const { return userConsent_; }
  /// The extra parameter `key` of the banner `adUnitId`, or empty.
  std::string BannerExtraParameter(const std::string& adUnitId, const std::string& key) const;
  /// Loads of `format` asked for so far.
  int LoadCount(AdFormat format) const;

 private:
  struct View {
    AdFormat format = AdFormat::Banner;
    ScreenAnchor anchor = ScreenAnchor::BottomCenter;
    int slot = 0;
    bool loaded = false;
    bool shown = false;
    bool paidSinceLoad = false;
    long load = 0;
    std::map<std::string, std::string> extras;
  };
  struct FullScreenUnit {
    bool loading = false;
    bool ready = false;
  };

  void CreateView(AdFormat format, const std::string& adUnitId, ScreenAnchor position);
  void MoveView(AdFormat format, const std::string& adUnitId, ScreenAnchor position);
  void ShowView(AdFormat format, const std::string& adUnitId, bool shown);
  void LoadView(AdFormat format, const std::string& adUnitId);
  void AnswerView(AdFormat format, const std::string& adUnitId, AdSimulation::LoadOutcome outcome, long load);
  void RefreshSlot(View& view, const std::string& adUnitId);
  void PayView(View& view, AdFormat format, const std::string& adUnitId);
  void LoadFullScreen(AdFormat format, const std::string& adUnitId);
  void AnswerFullScreen(AdFormat format, const std::string& adUnitId, AdSimulation::LoadOutcome outcome);
  bool Ready(AdFormat format, const std::string& adUnitId) const;
  void ShowFullScreen(AdFormat format, const std::string& adUnitId);
  MediationAdInfo InfoFor(AdFormat format, const std::string& adUnitId) const;
  void PostRevenuePaid(AdFormat format, const std::string& adUnitId);
  View* FindView(AdFormat format, const std::string& adUnitId);

  AdSimulation& sim_;
  std::string sdkKey_;
  std::function<void()> onInitialized_;
  std::function<void(const MediationAdInfo&)> impressionListener_;
  bool initialized_ = false;
  bool userConsent_ = false;
  std::map<AdFormat, MediationAdEvents> events_;
  std::map<std::pair<AdFormat, std::string>, View> views_;
  std::map<std::pair<AdFormat, std::string>, FullScreenUnit> fullScreen_;
  std::map<AdFormat, int> loads_;
};

/// "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN": the SDK's ad format texts.
std::string MediationFormatText(AdFormat format);

}  // namespace platform
