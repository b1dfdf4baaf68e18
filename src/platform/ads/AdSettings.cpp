/*
 * Turns the "ads" JSON object into AdSettings. FromFile fetches the section and passes it to
 * FromJson, which reads each network format by format through ReadUnitBehaviour and then the
 * shared timings. Readers start from a default-constructed struct and overwrite what they find,
 * then force rates and times into range. The unit lists are consulted later, by exact name.
 */
#include "platform/ads/AdSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/settings/SettingsSection.h"

namespace platform {
namespace {

template <class T>
void Read(const nlohmann::json& object, const char* key, T& target) {
  ReadSetting(object, key, target, "ads");
}

// Negative times become 0, so the clocks and timers that use them do not get a wait below zero.
void ReadSeconds(const nlohmann::json& object, const char* key, double& target) {
  Read(object, key, target);
  target = std::max(0.0, target);
}

bool Listed(const std::vector<std::string>& list, const std::string& unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

AdUnitBehaviour ReadUnitBehaviour(const nlohmann::json& format) {
  AdUnitBehaviour behaviour;
  if (!format.is_object()) return behaviour;
  Read(format, "fillRate", behaviour.fillRate);
  behaviour.fillRate = std::clamp(behaviour.fillRate, 0.0, 1.0);
  // The file gives milliseconds, the struct holds seconds. The defaults are converted first, so a
  // missing key survives the round trip: 0.4 becomes 400 and then 0.4 again.
  double latencyMs = behaviour.latency * 1000.0, jitterMs = behaviour.latencyJitter * 1000.0;
  Read(format, "latencyMs", latencyMs);
  Read(format, "latencyJitterMs", jitterMs);
  behaviour.latency = std::max(0.0, latencyMs / 1000.0);
  behaviour.latencyJitter = std::max(0.0, jitterMs / 1000.0);
  Read(format, "failUnits", behaviour.failUnits);
  Read(format, "emptyUnits", behaviour.emptyUnits);
  Read(format, "displayFailUnits", behaviour.displayFailUnits);
  Read(format, "valueMicros", behaviour.valueMicros);
  Read(format, "currency", behaviour.currency);
  Read(format, "revenue", behaviour.revenue);
  Read(format, "networkName", behaviour.networkName);
  Read(format, "paidTwiceRate", behaviour.paidTwiceRate);
  behaviour.paidTwiceRate = std::clamp(behaviour.paidTwiceRate, 0.0, 1.0);
  return behaviour;
}

AdNetworkBehaviour ReadNetwork(const nlohmann::json& network) {
  AdNetworkBehaviour behaviour;
  if (!network.is_object()) return behaviour;
  for (auto format : {AdFormat::Banner, AdFormat::MediumRectangle, AdFormat::Interstitial, AdFormat::Rewarded,
                      AdFormat::AppOpen}) {
    // The keys come from AdFormatName, so renaming a format there also changes what the settings
    // file must say.
    const auto it = network.find(std::string(AdFormatName(format)));
    // A format the file leaves out gets no map entry, and For then answers with the defaults.
    if (it != network.end()) behaviour.formats[format] = ReadUnitBehaviour(*it);
  }
  return behaviour;
}

}  // namespace

bool AdUnitBehaviour::Fails(const std::string& unit) const { return Listed(failUnits, unit); }
bool AdUnitBehaviour::AnswersEmpty(const std::string& unit) const { return Listed(emptyUnits, unit); }
bool AdUnitBehaviour::FailsToDisplay(const std::string& unit) const { return Listed(displayFailUnits, unit); }

const AdUnitBehaviour& AdNetworkBehaviour::For(AdFormat format) const {
  // Static because the function returns a reference, which has to outlive the call.
  static const AdUnitBehaviour kDefaults;
  const auto it = formats.find(format);
  return it == formats.end() ? kDefaults : it->second;
}

AdSettings AdSettings::FromJson(const nlohmann::json& ads) {
  AdSettings settings;
  // Anything but an object, null included, yields plain defaults; find below is meant for objects.
  if (!ads.is_object()) return settings;
  if (const auto it = ads.find("Admob"); it != ads.end()) settings.firstNetwork = ReadNetwork(*it);
  if (const auto it = ads.find("MAX"); it != ads.end()) settings.mediation = ReadNetwork(*it);
  ReadSeconds(ads, "initSeconds", settings.initLatency);
  ReadSeconds(ads, "interstitialCloseAfterSeconds", settings.interstitialCloseAfter);
  ReadSeconds(ads, "rewardedSeconds", settings.rewardedLength);
  ReadSeconds(ads, "storePageSeconds", settings.storePageSeconds);
  ReadSeconds(ads, "bannerRetrySeconds", settings.bannerRetrySeconds);
  Read(ads, "region", settings.region);
  return settings;
}

AdSettings AdSettings::FromFile(const std::filesystem::path& file) {
  return FromJson(ReadSettingsSection(file, "ads", "the ad networks use their defaults"));
}

}  // namespace platform
