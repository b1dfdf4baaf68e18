#pragma once
// The outbox's writer thread: it owns the database connection, stores what the queue
// hands it in one transaction per wake-up, and runs the upload cycle (one request in
// flight, oldest rows first, delete on 2xx, back off on anything else).
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/OutboxDatabase.h"
#include "platform/analytics/OutboxQueue.h"
#include "platform/analytics/UploadBackoff.h"

namespace platform {

class OutboxWriter {
 public:
  OutboxWriter(OutboxOptions options, std::shared_ptr<OutboxQueue> queue);
  /// The writer thread's body; returns once the queue is stopped and everything queued is stored.
  void Run();
  /// Without threads, the same work in pieces on the main thread: Begin once, then a step
  /// per frame (false once the queue is stopped and all is stored), then End.
  void Begin();
  bool StepWithoutWaiting();
  void End();
  /// Ready once the database is open: true when it is the file, false when in memory.
  std::shared_future<bool> Opened() const { return openedFuture_; }

  /// The JSON body of one upload: {"events":[{"id","backend","name","payload","time"}…],"dropped":n}.
  static std::string UploadBody(const std::vector<AnalyticsRecord>& rows, std::int64_t dropped);

 private:
  using Clock = OutboxQueue::Clock;

  void Open();
  bool Step(std::optional<Clock::time_point> deadline);
  void Store(OutboxWork& work, Clock::time_point now);
  bool AppendUnstored();
  bool ReplaceIfDamaged();
  void HandleResult(UploadResult result, Clock::time_point now);
  void MaybeUpload(Clock::time_point now);
  std::optional<Clock::time_point> NextDeadline() const;
  bool UploadDue(Clock::time_point now) const;
  bool Uploading() const;
  void Publish(std::uint64_t committed);

  const OutboxOptions options_;
  std::shared_ptr<OutboxQueue> queue_;
  std::unique_ptr<OutboxDatabase> db_;
  // Counts the files db_ has been: a file found damaged is replaced by a fresh one.
  std::uint64_t fileGeneration_ = 0;
  bool persistent_ = false;
  std::promise<bool> opened_;
  std::shared_future<bool> openedFuture_ = opened_.get_future().share();
  UploadBackoff backoff_;
  bool inFlight_ = false;
  bool uploadAsked_ = false;
  Clock::time_point backoffUntil_{};
  Clock::time_point lingerUntil_{};
  // Records a failed transaction left behind, retried before anything newer.
  std::vector<AnalyticsRecord> unstored_;
  std::int64_t unstoredDropped_ = 0;
  std::uint64_t unstoredSequence_ = 0;
  std::optional<Clock::time_point> storeRetryAt_;
  std::uint64_t committed_ = 0;
  std::int64_t storedDropped_ = 0;
};

}  // namespace platform
