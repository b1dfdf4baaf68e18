#include "platform/attribution/SimulatedAttribution.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {

template <class T>
void Keep(std::deque<T>& kept, const T& record) {
  kept.push_back(record);
  if (kept.size() > SimulatedAttribution::kKept) kept.pop_front();
}

}  // namespace

void SimulatedAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  ++revenueCount_;
  Keep(revenue_, revenue);
  char amount[32];
  std::snprintf(amount, sizeof amount, "%.6f", revenue.revenue);
  std::string line = "attribution: ad revenue " + revenue.source + " " + amount + " " + revenue.currency;
  if (!revenue.adRevenueNetwork.empty()) line += " network " + revenue.adRevenueNetwork;
  if (!revenue.adRevenueUnit.empty()) line += " unit " + revenue.adRevenueUnit;
  engine::log::Info(line);
}

void SimulatedAttribution::TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) {
  Keep(sharing_, sharing);
  std::string line = "attribution: third-party sharing";
  for (const auto& option : sharing.granularOptions) line += " " + option.partner + "." + option.key + "=" + option.value;
  engine::log::Info(line);
}

}  // namespace platform
