/*
 * Turns each attribution call into up to three traces: a copy in a bounded deque, a log line and,
 * when a sink is set, a JSON record. Both tracking methods share Keep and Record for the first and
 * last of these. Optional parts that are empty are left out of both log and JSON.
 */
#include "platform/attribution/SimulatedAttribution.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {
namespace {

template <class T>
void Keep(std::deque<T>& kept, const T& record) {
  kept.push_back(record);
  // Record 1001 pushes out the oldest, so the deque never stays above kKept.
  if (kept.size() > SimulatedAttribution::kKept) kept.pop_front();
}

void Record(AnalyticsSink* sink, const char* name, const nlohmann::ordered_json& payload) {
  if (sink) sink->Record({.backend = std::string(kAttributionBackend), .name = name, .payload = payload.dump()});
}

}  // namespace

void SimulatedAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  // Counts past the deque's limit, so the total can exceed the records kept.
  ++revenueCount_;
  Keep(revenue_, revenue);
  char amount[32];
  // Only the log is rounded: 0.0123 prints as 0.012300, while the payload takes the double itself.
  std::snprintf(amount, sizeof amount, "%.6f", revenue.revenue);
  std::string line = "attribution: ad revenue " + revenue.source + " " + amount + " " + revenue.currency;
  if (!revenue.adRevenueNetwork.empty()) line += " network " + revenue.adRevenueNetwork;
  if (!revenue.adRevenueUnit.empty()) line += " unit " + revenue.adRevenueUnit;
  engine::log::Info(line);
  nlohmann::ordered_json payload{{"source", revenue.source}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
  if (!revenue.adRevenueNetwork.empty()) payload["adRevenueNetwork"] = revenue.adRevenueNetwork;
  if (!revenue.adRevenueUnit.empty()) payload["adRevenueUnit"] = revenue.adRevenueUnit;
  Record(sink_, "ad_revenue", payload);
}

void SimulatedAttribution::TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) {
  Keep(sharing_, sharing);
  std::string line = "attribution: third-party sharing";
  for (const auto& option : sharing.granularOptions) line += " " + option.partner + "." + option.key + "=" + option.value;
  engine::log::Info(line);
  // Options in the order given, each partner's keys under its name: {"google_dma":{"eea":"1",...}}.
  nlohmann::ordered_json payload = nlohmann::ordered_json::object();
  // Left out when unset, which keeps "no choice given" distinct from false.
  if (sharing.enabled) payload["enabled"] = *sharing.enabled;
  // Indexing creates a partner's object on first use; a repeated key overwrites its value here,
  // though the log shows both.
  for (const auto& option : sharing.granularOptions) payload[option.partner][option.key] = option.value;
  Record(sink_, "third_party_sharing", payload);
}

}  // namespace platform
