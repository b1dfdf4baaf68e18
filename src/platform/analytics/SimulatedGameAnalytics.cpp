/*
 * Turns SDK-style calls into sink records whose payload is compact JSON text. The public methods
 * build the fields, most with an identifier from JoinId, and Send adds the backend name and the
 * category. Events are recorded whether or not Initialize has run; impressions alone are held
 * back, until SubscribeMaxImpressions is called. The two flags are atomic and are never switched
 * off again.
 */
#include "platform/analytics/SimulatedGameAnalytics.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps fields in the order they are written below, and invalid UTF-8 is
// replaced instead of throwing.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// The SDK's event identifier: its parts joined by colons.
std::string JoinId(std::initializer_list<std::string_view> parts) {
  std::string id;
  for (auto part : parts) {
    // Tests the text so far, not the position: "a", "", "b" gives "a::b", but a leading empty part
    // leaves no colon, so "", "b" gives "b".
    if (!id.empty()) id += ':';
    id += part;
  }
  return id;
}

}  // namespace

void SimulatedGameAnalytics::Initialize() { initialized_.store(true); }

void SimulatedGameAnalytics::NewDesignEvent(std::string_view eventId) {
  Send("design", Dump(Json{{"event_id", eventId}}));
}

void SimulatedGameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression01) {
  Send("progression", Dump(Json{{"event_id", JoinId({ProgressionStatusName(status), progression01})}}));
}

void SimulatedGameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                 std::string_view progression02) {
  Send("progression",
       Dump(Json{{"event_id", JoinId({ProgressionStatusName(status), progression01, progression02})}}));
}

// The score is a field of its own and not part of the identifier; an int as third argument selects
// this overload, a string the one above.
void SimulatedGameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                 int score) {
  Send("progression",
       Dump(Json{{"event_id", JoinId({ProgressionStatusName(status), progression01})}, {"score", score}}));
}

void SimulatedGameAnalytics::NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                              std::string_view itemType, std::string_view itemId) {
  // The float's rounding shows once it is a double: 0.1f is written as 0.10000000149011612.
  Send("resource", Dump(Json{{"event_id", JoinId({ResourceFlowName(flow), currency, itemType, itemId})},
                             {"amount", static_cast<double>(amount)}}));
}

void SimulatedGameAnalytics::NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                              std::string_view itemId, std::string_view cartType) {
  // Here the currency is a separate field, while resource events carry it inside the identifier.
  Send("business", Dump(Json{{"event_id", JoinId({itemType, itemId})},
                             {"amount", amount},
                             {"currency", currency},
                             {"cart_type", cartType}}));
}

void SimulatedGameAnalytics::NewAdEvent(AdAction action, AdType type, std::string_view adSdkName,
                                        std::string_view placement) {
  Send("ads", Dump(Json{{"ad_action", AdActionName(action)},
                        {"ad_type", AdTypeName(type)},
                        {"ad_sdk_name", adSdkName},
                        {"ad_placement", placement}}));
}

void SimulatedGameAnalytics::SubscribeMaxImpressions() { subscribed_.store(true); }

void SimulatedGameAnalytics::ReportImpression(const AdImpression& impression) {
  // Impressions reported before the subscription are discarded, not kept for later.
  if (!subscribed_.load()) return;
  // The inner list of pairs becomes a nested object because each pair starts with a string.
  Send("impression", Dump(Json{{"ad_network_name", "max"},
                               {"impression_data",
                                {{"network_name", impression.adNetwork},
                                 {"ad_unit_id", impression.adUnit},
                                 {"ad_format", impression.adFormat},
                                 {"placement", impression.placement},
                                 {"revenue", impression.revenue},
                                 {"currency", impression.currency}}}}));
}

void SimulatedGameAnalytics::Send(std::string_view category, std::string payload) {
  sink_.Record({.backend = std::string(kGameAnalyticsBackend),
                .name = std::string(category),
                .payload = std::move(payload)});
}

}  // namespace platform
