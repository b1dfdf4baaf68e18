#pragma once
// The first ad network's SDK as the game uses it: initialisation, banner views, and
// interstitial, rewarded and app-open ads that are loaded, then shown once. Every
// completion and event arrives later, never inside the call that caused it; once the SDK
// is told to raise events on the main thread they come through the engine's main-thread
// queue. The handles belong to the SDK: the adapter keeps them and destroys them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform {

/// Where the first network places a banner view.
enum class FirstNetworkAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
/// The screen anchor the position stands for.
ScreenAnchor AnchorOf(FirstNetworkAdPosition position);
/// "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center".
std::string_view PositionName(FirstNetworkAdPosition position);

enum class ScreenOrientation { Portrait, Landscape };

/// A load request: targeting keywords and network extras ("collapsible" = "top").
struct FirstNetworkAdRequest {
  std::vector<std::string> keywords{};
  std::vector<std::pair<std::string, std::string>> extras{};
};

/// Who the SDK treats as a test device.
struct FirstNetworkRequestConfiguration {
  std::vector<std::string> testDeviceIds{};
  /// Child-directed treatment: unset unless a value is given.
  std::optional<bool> tagForChildDirectedTreatment{};
};

struct FirstNetworkInitStatus {
  bool ready = true;
};

/// What the rewarded ad says the user earned.
struct FirstNetworkReward {
  std::string type = "coins";
  double amount = 1;
};

/// A banner view: shown on screen as soon as it has loaded, until destroyed.
class FirstNetworkBannerView {
 public:
  virtual ~FirstNetworkBannerView() = default;
  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdFailure&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdPaidValue&)> OnAdPaid;

  /// Loads (or reloads) the view's ad; the answer comes later.
  virtual void LoadAd(const FirstNetworkAdRequest& request) = 0;
  /// Takes the view off the screen for good; no event follows.
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
};

/// A loaded interstitial, rewarded or app-open ad; it can be shown once.
class FirstNetworkFullScreenAd {
 public:
  virtual ~FirstNetworkFullScreenAd() = default;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdFailure&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdPaidValue&)> OnAdPaid;

  virtual AdFormat Format() const = 0;
  /// Loaded, not shown yet, not destroyed.
  virtual bool CanShowAd() const = 0;
  /// Shows an interstitial or app-open ad.
  virtual void Show() = 0;
  /// Shows a rewarded ad; `onUserEarnedReward` runs when the video was watched far enough.
  virtual void Show(std::function<void(const FirstNetworkReward&)> onUserEarnedReward) = 0;
  virtual void Destroy() = 0;
};

using FirstNetworkAdHandle = std::shared_ptr<FirstNetworkFullScreenAd>;
/// A full-screen load's completion: an ad, or a failure, or (rarely) neither.
using FirstNetworkLoadDone = std::function<void(FirstNetworkAdHandle ad, const AdFailure* error)>;

class FirstNetworkSdk {
 public:
  virtual ~FirstNetworkSdk() = default;
  /// iOS only: pause the app while a full-screen ad has put it in the background.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void SetRequestConfiguration(const FirstNetworkRequestConfiguration& configuration) = 0;
  /// Events of ads and views reach the game through the main-thread queue from now on.
  virtual void SetRaiseAdEventsOnMainThread(bool raise) = 0;
  /// Starts the SDK; `done` runs later.
  virtual void Initialize(std::function<void(const FirstNetworkInitStatus&)> done) = 0;
  /// The app went to the background or came back; returns an id for the removal.
  virtual int AddAppStateListener(std::function<void(AppState)> listener) = 0;
  virtual void RemoveAppStateListener(int id) = 0;
  /// Runs `task` on the main thread at the next frame.
  virtual void ExecuteInUpdate(std::function<void()> task) = 0;

  virtual std::shared_ptr<FirstNetworkBannerView> CreateBannerView(const std::string& adUnitId, const AdViewSize& size,
                                                                   FirstNetworkAdPosition position) = 0;
  virtual void LoadInterstitialAd(const std::string& adUnitId, const FirstNetworkAdRequest& request,
                                  FirstNetworkLoadDone done) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, const FirstNetworkAdRequest& request,
                              FirstNetworkLoadDone done) = 0;
  virtual void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation,
                             const FirstNetworkAdRequest& request, FirstNetworkLoadDone done) = 0;
  /// Opens the SDK's ad inspector; `done` gets a failure or null.
  virtual void OpenAdInspector(std::function<void(const AdFailure*)> done) = 0;
};

}  // namespace platform
