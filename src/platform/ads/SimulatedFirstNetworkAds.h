#pragma once
// The simulated first network's handles: a banner view and a full-screen ad. Each event is
// posted to the main-thread queue and read from the handle when it runs, so a handler set
// after the call still hears it, and a destroyed handle hears nothing more.
#include <memory>
#include <string>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/FirstNetworkSdk.h"

namespace platform {

class SimulatedBannerView : public FirstNetworkBannerView, public std::enable_shared_from_this<SimulatedBannerView> {
 public:
  /// A view that is dropped without Destroy stays on the screen, as the real SDK's does.
  SimulatedBannerView(AdSimulation& simulation, std::string unit, AdViewSize size, FirstNetworkAdPosition position);

  void LoadAd(const FirstNetworkAdRequest& request) override;
  void Destroy() override;
  bool IsDestroyed() const override { return destroyed_; }
  bool IsGone() const { return destroyed_; }
  /// The view is on the screen (it has loaded and is not destroyed).
  bool OnScreen() const { return slot_ != 0; }
  /// The request of the view's last load (its extras say whether it may collapse).
  const FirstNetworkAdRequest& LastRequest() const { return lastRequest_; }

 private:
  void Answer(AdSimulation::LoadOutcome outcome, long load);

  AdSimulation& sim_;
  std::string unit_;
  AdViewSize size_;
  FirstNetworkAdPosition position_;
  FirstNetworkAdRequest lastRequest_;
  int slot_ = 0;
  long loads_ = 0;
  bool destroyed_ = false;
};

class SimulatedFullScreenAd : public FirstNetworkFullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
 public:
  SimulatedFullScreenAd(AdSimulation& simulation, AdFormat format, std::string unit);

  AdFormat Format() const override { return format_; }
  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show() override { Show(nullptr); }
  void Show(std::function<void(const FirstNetworkReward&)> onUserEarnedReward) override;
  void Destroy() override { destroyed_ = true; }
  bool IsGone() const { return destroyed_; }

 private:
  void Present(std::function<void(const FirstNetworkReward&)> onUserEarnedReward);
  void RaisePaid();

  AdSimulation& sim_;
  AdFormat format_;
  std::string unit_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
