/*
 * Collects records in a vector under one mutex, which recording, counting, reading and clearing
 * all take, so calls from several threads do not interleave. Readers get copies made under the
 * lock, which later Record or Clear calls cannot change. RequestUpload sends nothing; it only
 * raises a counter.
 */
#include "platform/analytics/MemoryAnalyticsSink.h"

namespace platform {

void MemoryAnalyticsSink::Record(AnalyticsRecord record) {
  std::lock_guard lock(mutex_);
  records_.push_back(std::move(record));
}

void MemoryAnalyticsSink::RequestUpload() {
  std::lock_guard lock(mutex_);
  ++uploadRequests_;
}

std::vector<AnalyticsRecord> MemoryAnalyticsSink::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<AnalyticsRecord> MemoryAnalyticsSink::Records(std::string_view backend) const {
  std::lock_guard lock(mutex_);
  std::vector<AnalyticsRecord> matching;
  for (const auto& record : records_) {
    if (record.backend == backend) matching.push_back(record);
  }
  return matching;
}

int MemoryAnalyticsSink::UploadRequests() const {
  std::lock_guard lock(mutex_);
  return uploadRequests_;
}

void MemoryAnalyticsSink::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
  uploadRequests_ = 0;
}

}  // namespace platform
