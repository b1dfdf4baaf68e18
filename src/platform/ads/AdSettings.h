#pragma once
// How the simulated ad networks behave: the settings file's "ads" section. Per network
// ("Admob", "MAX") and format: the fill rate, the latency of an answer, the units that
// always fail, answer empty or fail to display, and what an impression pays. Beside them
// the lengths of the full-screen ads and the region the consent flow runs for. Defaults:
// everything fills after a short latency.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform {

/// One network's behaviour for one format.
struct AdUnitBehaviour {
  /// Chance (0..1) that a load of a unit not listed below fills.
  double fillRate = 1.0;
  /// Seconds from a request to its answer, on the ad SDK's clock; each answer takes
  /// between `latency` and `latency + latencyJitter`.
  double latency = 0.4;
  double latencyJitter = 0.2;
  /// Units whose loads always fail with an error.
  std::vector<std::string> failUnits{};
  /// Units whose loads answer with neither an ad nor an error (first network only).
  std::vector<std::string> emptyUnits{};
  /// Units that load but fail when shown.
  std::vector<std::string> displayFailUnits{};
  /// First network: what an impression pays, in micro-units of `currency`.
  std::int64_t valueMicros = 2500;
  std::string currency = "USD";
  /// Mediation network: dollars per impression and the network that served it.
  double revenue = 0.0025;
  std::string networkName = "AppLovin";
  /// Chance (0..1) that an impression's paid event comes a second time, as networks do.
  double paidTwiceRate = 0.0;

  bool Fails(const std::string& unit) const;
  bool AnswersEmpty(const std::string& unit) const;
  bool FailsToDisplay(const std::string& unit) const;
};

struct AdNetworkBehaviour {
  std::map<AdFormat, AdUnitBehaviour> formats{};
  /// The behaviour for `format` (the defaults when the section does not name it).
  const AdUnitBehaviour& For(AdFormat format) const;
};

struct AdSettings {
  /// "Admob" and "MAX" objects of the section.
  AdNetworkBehaviour firstNetwork{};
  AdNetworkBehaviour mediation{};
  /// Seconds until each SDK reports itself initialised.
  double initLatency = 0.3;
  /// An interstitial's close control shows after this many seconds.
  double interstitialCloseAfter = 5.0;
  /// A rewarded video plays this long; the reward is earned at its end.
  double rewardedLength = 15.0;
  /// The player looks at a tapped ad's store page this long, then comes back.
  double storePageSeconds = 2.0;
  /// Seconds between a mediation banner's failed load and the SDK's own retry.
  double bannerRetrySeconds = 30.0;
  /// Where the player is, for the consent flow: "eea" (consent needed) or "other"; the consent section's own region wins.
  std::string region = "other";

  /// Reads the "ads" object; missing keys keep their defaults, mistyped ones too (with a
  /// log line).
  static AdSettings FromJson(const nlohmann::json& ads);
  /// Reads the "ads" object of the settings file; an empty path gives the defaults, and
  /// so (with a log line) does a file that is missing or not JSON.
  static AdSettings FromFile(const std::filesystem::path& file);
};

}  // namespace platform
