#pragma once
// Where the simulated analytics SDKs put what they would send. The outbox is the real one;
// MemoryAnalyticsSink serves tests and runs that keep nothing.
#include "platform/analytics/AnalyticsRecord.h"

namespace platform {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  /// Takes one record; safe from any thread, never blocks on disk or network.
  virtual void Record(AnalyticsRecord record) = 0;
  /// Asks for the stored records to go to the collector now rather than later.
  virtual void RequestUpload() {}
};

}  // namespace platform
