#pragma once
// A stand-in for the report analytics SDK: each reported event goes to the sink with its
// JSON text untouched, and "send the buffer" asks the sink to upload now.
#include <atomic>

#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/ReportAnalyticsSdk.h"

namespace platform {

class SimulatedReportAnalytics final : public ReportAnalyticsSdk {
 public:
  explicit SimulatedReportAnalytics(AnalyticsSink& sink) : sink_(sink) {}

  void ReportEvent(std::string_view name, std::string_view jsonText) override;
  void SendEventsBuffer() override;

  /// How many times the buffer was sent.
  int BufferSends() const { return bufferSends_.load(); }

 private:
  AnalyticsSink& sink_;
  std::atomic<int> bufferSends_{0};
};

}  // namespace platform
