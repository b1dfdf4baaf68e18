#pragma once
// The attribution SDK: ad revenue per impression, and the player's data-sharing choices
// for ad partners.
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One ad impression's revenue as the attribution service takes it.
struct AttributionAdRevenue {
  /// "admob_sdk" or "applovin_max_sdk".
  std::string source{};
  double revenue = 0;
  std::string currency = "USD";
  /// Mediation only: the network that served the ad, and "FORMAT_unit".
  std::string adRevenueNetwork{};
  std::string adRevenueUnit{};
};

/// Data-sharing choices: an optional overall switch and granular options per partner,
/// in the order given.
struct AttributionThirdPartySharing {
  std::optional<bool> enabled{};
  struct Option {
    std::string partner{};
    std::string key{};
    std::string value{};
  };
  std::vector<Option> granularOptions{};
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
  virtual void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) = 0;
};

}  // namespace platform
