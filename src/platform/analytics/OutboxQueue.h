#pragma once
// What the game's threads share with the outbox writer: the queue of records, the answer
// of the upload in flight, and the writer's progress for those who wait on it. Everything
// here is guarded by one mutex and held for a few moves at a time.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/analytics/AnalyticsRecord.h"
#include "platform/net/HttpClient.h"

namespace platform {

struct UploadResult {
  std::vector<std::int64_t> ids;
  HttpResponse response;
  /// Which database file the ids belong to; an answer for a file since replaced deletes nothing.
  std::uint64_t file = 0;
};

/// One wake-up's worth of work for the writer.
struct OutboxWork {
  std::deque<AnalyticsRecord> records;
  /// Records pushed out of a full queue since the last take.
  std::int64_t dropped = 0;
  /// Records pushed so far, dropped ones included; committed once `records` are stored.
  std::uint64_t sequence = 0;
  std::optional<UploadResult> result;
  bool uploadNow = false;
  bool stop = false;
};

/// The writer's view of the database, published after each round.
struct OutboxStatus {
  std::int64_t storedRows = 0;
  /// Dropped so far, whether the counter is already stored or still waits in the writer.
  std::int64_t dropped = 0;
  bool uploadInFlight = false;
  bool persistent = false;
};

class OutboxQueue {
 public:
  using Clock = std::chrono::steady_clock;

  /// `maxQueued` bounds the queue (0 = unbounded); `recentLimit` the TakeRecent history.
  OutboxQueue(std::size_t maxQueued, std::size_t recentLimit);

  /// Any thread: queues one record.
  void Push(AnalyticsRecord record);
  /// Any thread: asks the writer to upload without waiting for the linger time.
  void AskUpload();
  /// HTTP worker: hands the collector's answer to the writer.
  void PostUploadResult(UploadResult result);
  /// Asks the writer to store what is queued and stop.
  void Stop();

  /// Writer: waits until there is work or `deadline` passed, then takes it all.
  OutboxWork Take(std::optional<Clock::time_point> deadline);
  /// Writer: everything up to `committed` is stored; `status` describes the database.
  void Publish(std::uint64_t committed, const OutboxStatus& status);

  /// Waits until everything pushed before the call is committed.
  bool WaitCommitted(std::chrono::milliseconds timeout);
  /// Waits until the queue is empty, all is committed and no row is left to upload.
  bool WaitUploaded(std::chrono::milliseconds timeout);
  /// The records pushed since the previous call.
  std::vector<AnalyticsRecord> TakeRecent();
  /// Dropped records, stored count plus those not yet stored.
  std::int64_t Dropped() const;
  OutboxStatus Status() const;

 private:
  bool HasWork() const;

  mutable std::mutex mutex_;
  std::condition_variable workArrived_;
  std::condition_variable progress_;
  const std::size_t maxQueued_;
  const std::size_t recentLimit_;
  std::deque<AnalyticsRecord> queue_;
  std::deque<AnalyticsRecord> recent_;
  std::int64_t queueDropped_ = 0;
  std::int64_t droppedInFlight_ = 0;  // taken by the writer, not yet published as stored
  std::uint64_t pushed_ = 0;
  std::uint64_t committed_ = 0;
  std::optional<UploadResult> result_;
  bool uploadNow_ = false;
  bool stop_ = false;
  // Until the writer has opened the database and published once, status_ says nothing
  // about the file, so every wait also waits for this.
  bool published_ = false;
  OutboxStatus status_;
};

}  // namespace platform
