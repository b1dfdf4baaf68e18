#pragma once
// A stand-in for the main analytics SDK: the dependency check answers after a delay on the
// service clock (so a seeded run gets its answer in the same frame on any machine), and
// every event it would send goes to a sink in its wire shape (name, parameter object).
// Whether the check finds the dependencies is a setting, so the never-ready path can be
// played.
#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/core/ServiceClock.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/MainAnalyticsSdk.h"

namespace platform {

struct MainAnalyticsOptions {
  /// False makes every dependency check answer Unavailable.
  bool dependenciesAvailable = true;
  std::chrono::milliseconds dependencyCheckLatency{30};
  /// Collection is on by default, as in the real SDK: the game's own handler holds its
  /// events back until the check answered, while ad-revenue events go out at once.
  bool collectionEnabledAtStart = true;
};

/// Name of the wire call that carries the consent state.
inline constexpr std::string_view kConsentRecordName = "SetConsent";

class SimulatedMainAnalytics final : public MainAnalyticsSdk {
 public:
  SimulatedMainAnalytics(AnalyticsSink& sink, engine::ServiceClock& clock, MainAnalyticsOptions options = {});
  /// A pending check is dropped without an answer.
  ~SimulatedMainAnalytics() override = default;

  void CheckAndFixDependenciesAsync(DependencyCallback done) override;
  const AnalyticsApp* DefaultInstance() const override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
  void SetConsent(const ConsentMap& consent) override;

  /// Whether collection is on now.
  bool CollectionEnabled() const { return collectionEnabled_.load(); }
  /// The consent state last set.
  ConsentMap Consent() const;
  /// Events logged while collection was off.
  int DroppedEvents() const { return droppedEvents_.load(); }

 private:
  void AnswerCheck(const DependencyCallback& done);

  AnalyticsSink& sink_;
  const MainAnalyticsOptions options_;
  std::atomic<bool> collectionEnabled_;
  std::atomic<int> droppedEvents_{0};
  std::atomic<const AnalyticsApp*> app_{nullptr};
  AnalyticsApp defaultApp_{"[DEFAULT]"};
  mutable std::mutex mutex_;
  ConsentMap consent_;
  // Last: pending answers are dropped before anything they use goes.
  engine::ServiceTimers timers_;
};

}  // namespace platform
