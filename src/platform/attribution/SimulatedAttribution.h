#pragma once
// The attribution SDK, simulated: it keeps what it would send (the last records, bounded),
// writes one log line per record and, once given the analytics outbox, records each one
// there in its wire shape under the back-end "attribution".
#include <cstddef>
#include <deque>

#include "platform/analytics/AnalyticsSink.h"
#include "platform/attribution/AttributionSdk.h"

namespace platform {

class SimulatedAttribution : public AttributionSdk {
 public:
  static constexpr std::size_t kKept = 1000;

  void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
  void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) override;

  const std::deque<AttributionAdRevenue>& AdRevenue() const { return revenue_; }
  const std::deque<AttributionThirdPartySharing>& ThirdPartySharing() const { return sharing_; }
  /// Where every record also goes from now on (the analytics outbox); null: nowhere.
  void RecordInto(AnalyticsSink* sink) { sink_ = sink; }
  /// Ad-revenue records sent since start, kept or not.
  long AdRevenueCount() const { return revenueCount_; }

 private:
  std::deque<AttributionAdRevenue> revenue_;
  std::deque<AttributionThirdPartySharing> sharing_;
  long revenueCount_ = 0;
  AnalyticsSink* sink_ = nullptr;
};

}  // namespace platform
