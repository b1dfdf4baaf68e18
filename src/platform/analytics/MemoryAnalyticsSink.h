#pragma once
// Keeps records in memory, for tests and for runs without a data folder.
#include <mutex>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

namespace platform {

class MemoryAnalyticsSink final : public AnalyticsSink {
 public:
  void Record(AnalyticsRecord record) override;
  void RequestUpload() override;
  /// Everything recorded so far, oldest first.
  std::vector<AnalyticsRecord> Records() const;
  /// Records of one back-end, oldest first.
  std::vector<AnalyticsRecord> Records(std::string_view backend) const;
  /// How many times an upload was asked for.
  int UploadRequests() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<AnalyticsRecord> records_;
  int uploadRequests_ = 0;
};

}  // namespace platform
