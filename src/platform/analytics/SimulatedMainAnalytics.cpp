/*
 * Records analytics calls to a sink and plays the dependency check with a timer.
 * CheckAndFixDependenciesAsync schedules AnswerCheck, which on success makes DefaultInstance
 * return the app. LogEvent doesn't look at that result, only at the collection flag, so events can
 * be recorded before the check has answered.
 */
#include "platform/analytics/SimulatedMainAnalytics.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
  // Most of the game's events carry no parameters; skip building a JSON tree for them.
  if (parameters.empty()) return "{}";
  // Parameters are keyed by name, so a repeated name keeps its last value. Each value keeps its
  // own JSON type, so a number isn't turned into text.
  Json object = Json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return Dump(object);
}

}  // namespace

SimulatedMainAnalytics::SimulatedMainAnalytics(AnalyticsSink& sink, engine::ServiceClock& clock,
                                               MainAnalyticsOptions options)
    : sink_(sink), options_(options), collectionEnabled_(options.collectionEnabledAtStart), timers_(clock) {}

void SimulatedMainAnalytics::CheckAndFixDependenciesAsync(DependencyCallback done) {
  // The timer takes seconds: the default 30 ms becomes 0.03.
  const double latency = std::chrono::duration<double>(options_.dependencyCheckLatency).count();
  timers_.After(latency, [this, done = std::move(done)] { AnswerCheck(done); });
}

void SimulatedMainAnalytics::AnswerCheck(const DependencyCallback& done) {
  const auto status = options_.dependenciesAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable;
  // Set before the callback runs, so that done can already use DefaultInstance. A later failed
  // check wouldn't clear it.
  if (status == DependencyStatus::Available) app_.store(&defaultApp_);
  if (done) done(status);
}

const AnalyticsApp* SimulatedMainAnalytics::DefaultInstance() const { return app_.load(); }

void SimulatedMainAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_.store(enabled); }

void SimulatedMainAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!collectionEnabled_.load()) {
    // Counted but not kept; turning collection on later doesn't bring the event back.
    ++droppedEvents_;
    return;
  }
  sink_.Record({.backend = std::string(kMainAnalyticsBackend),
                .name = std::string(name),
                .payload = ParametersJson(parameters)});
}

void SimulatedMainAnalytics::SetConsent(const ConsentMap& consent) {
  Json object = Json::object();
  for (const auto& [type, status] : consent) object[std::string(ConsentTypeName(type))] = ConsentStatusName(status);
  {
    // The lock covers just the copy, so the sink is called without it. The new map replaces the
    // old one whole, with no merging.
    std::lock_guard lock(mutex_);
    consent_ = consent;
  }
  // Consent travels whether or not collection is on: it is what decides collection.
  sink_.Record({.backend = std::string(kMainAnalyticsBackend),
                .name = std::string(kConsentRecordName),
                .payload = Dump(object)});
}

ConsentMap SimulatedMainAnalytics::Consent() const {
  std::lock_guard lock(mutex_);
  return consent_;
}

}  // namespace platform
