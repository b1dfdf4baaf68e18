#pragma once
// A mediation SDK that does what it is told at once and writes each call down as one line
// ("show-banner 00017", "banner-position 00017 bottom-center"), so a test reads back what
// the network was asked; its rewarded and interstitial ads are ready when the test says.
#include <map>
#include <string>
#include <vector>

#include "platform/ads/MediationSdk.h"

namespace placement_test {

class RecordingMediationSdk final : public platform::MediationSdk {
 public:
  void SetSdkKey(const std::string&) override {}
  void SetOnSdkInitialized(std::function<void()> initialized) override { initialized_ = std::move(initialized); }
  void InitializeSdk() override {
    if (initialized_) initialized_();
  }
  bool IsInitialized() const override { return true; }
  void SetHasUserConsent(bool consent) override { Note(std::string("consent ") + (consent ? "yes" : "no")); }
  platform::MediationAdEvents& Events(platform::AdFormat format) override { return events_[format]; }

  void CreateBanner(const std::string& unit, platform::ScreenAnchor position) override {
    Note("create-banner " + unit + " " + std::string(platform::ScreenAnchorName(position)));
  }
  void UpdateBannerPosition(const std::string& unit, platform::ScreenAnchor position) override {
    Note("banner-position " + unit + " " + std::string(platform::ScreenAnchorName(position)));
  }
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void ShowBanner(const std::string& unit) override { Note("show-banner " + unit); }
  void HideBanner(const std::string& unit) override { Note("hide-banner " + unit); }
  void CreateMRec(const std::string& unit, platform::ScreenAnchor) override { Note("create-mrec " + unit); }
  void UpdateMRecPosition(const std::string& unit, platform::ScreenAnchor position) override {
    Note("mrec-position " + unit + " " + std::string(platform::ScreenAnchorName(position)));
  }
  void ShowMRec(const std::string& unit) override { Note("show-mrec " + unit); }
  void HideMRec(const std::string& unit) override { Note("hide-mrec " + unit); }
  void LoadInterstitial(const std::string&) override {}
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
  void ShowInterstitial(const std::string& unit) override { Note("show-interstitial " + unit); }
  void LoadRewardedAd(const std::string&) override {}
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
  void ShowRewardedAd(const std::string& unit) override { Note("show-rewarded " + unit); }
  void ShowMediationDebugger() override {}

  /// The shown video reports its reward, as at the end of a watched video.
  void EarnReward(const std::string& unit) {
    if (auto& earned = events_[platform::AdFormat::Rewarded].OnAdReceivedRewardEvent) earned(unit, {}, {});
  }
  /// The shown video is closed.
  void CloseRewarded(const std::string& unit) {
    if (auto& hidden = events_[platform::AdFormat::Rewarded].OnAdHiddenEvent) hidden(unit, {});
  }
  /// Every call written down, oldest first; cleared by the test when it likes.
  std::vector<std::string> calls;
  bool interstitialReady = true;
  bool rewardedReady = true;

 private:
  void Note(std::string line) { calls.push_back(std::move(line)); }
  std::function<void()> initialized_;
  std::map<platform::AdFormat, platform::MediationAdEvents> events_;
};

}  // namespace placement_test
