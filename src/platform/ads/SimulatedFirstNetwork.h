#pragma once
// The first network's SDK, simulated on the phone of AdSimulation: loads answer after a
// latency with fill, no fill or an error per unit as the settings say; a loaded banner
// shows at its position and pays once per load; full-screen ads go up on the AdScreen and
// report opened, impression, paid, reward and closed as a real SDK does.
#include <memory>
#include <string>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/FirstNetworkSdk.h"

namespace platform {

class SimulatedFirstNetwork : public FirstNetworkSdk {
 public:
  static constexpr const char* kNetworkName = "Admob";

  explicit SimulatedFirstNetwork(AdSimulation& simulation) : sim_(simulation) {}

  void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
  void SetRequestConfiguration(const FirstNetworkRequestConfiguration& configuration) override {
    configuration_ = configuration;
  }
  /// The simulation always raises events through the main-thread queue; the switch is kept
  /// so a test can see that the adapter asked for it.
  void SetRaiseAdEventsOnMainThread(bool raise) override { raiseOnMainThread_ = raise; }
  void Initialize(std::function<void(const FirstNetworkInitStatus&)> done) override;
  int AddAppStateListener(std::function<void(AppState)> listener) override;
  void RemoveAppStateListener(int id) override;
  void ExecuteInUpdate(std::function<void()> task) override;

  std::shared_ptr<FirstNetworkBannerView> CreateBannerView(const std::string& adUnitId, const AdViewSize& size,
                                                           FirstNetworkAdPosition position) override;
  void LoadInterstitialAd(const std::string& adUnitId, const FirstNetworkAdRequest& request,
                          FirstNetworkLoadDone done) override;
  void LoadRewardedAd(const std::string& adUnitId, const FirstNetworkAdRequest& request,
                      FirstNetworkLoadDone done) override;
  void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, const FirstNetworkAdRequest& request,
                     FirstNetworkLoadDone done) override;
  void OpenAdInspector(std::function<void(const AdFailure*)> done) override;

  bool RaisesEventsOnMainThread() const { return raiseOnMainThread_; }
  const FirstNetworkRequestConfiguration& RequestConfiguration() const { return configuration_; }
  /// The request of the last load, whatever its format (extras and keywords).
  const FirstNetworkAdRequest& LastRequest() const { return lastRequest_; }
  /// The unit of the last load of `format`.
  const std::string& LastUnit(AdFormat format) const { return lastUnit_[static_cast<int>(format)]; }
  /// Loads asked for so far, all formats.
  long LoadCount() const { return loads_; }

 private:
  void LoadFullScreen(AdFormat format, const std::string& adUnitId, const FirstNetworkAdRequest& request,
                      FirstNetworkLoadDone done);

  AdSimulation& sim_;
  FirstNetworkRequestConfiguration configuration_;
  FirstNetworkAdRequest lastRequest_;
  std::string lastUnit_[5];
  long loads_ = 0;
  bool pauseOnBackground_ = false;
  bool raiseOnMainThread_ = false;
};

/// The first network's failure for an outcome: code 3 "No fill.", code 0 "Internal error."
AdFailure FirstNetworkFailure(AdSimulation::LoadOutcome outcome);

}  // namespace platform
