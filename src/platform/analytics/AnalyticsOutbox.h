#pragma once
// The local outbox every simulated analytics SDK writes into. The calling thread only
// appends to a locked queue; one writer thread (or, without threads, a main-loop task)
// stores the queue in SQLite in batched transactions and, when a collector is set, uploads the oldest rows as JSON and deletes
// them once the collector answered 2xx. Offline, on errors or across a restart nothing
// is lost; past the row limit the oldest rows go first and are counted.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainLoopTasks.h"
#include "platform/analytics/AnalyticsSink.h"

namespace platform {

class HttpClient;
class OutboxQueue;
class OutboxWriter;

struct OutboxOptions {
  /// Folder of analytics.db; empty keeps the outbox in memory for this run only.
  std::filesystem::path dataDir{};
  /// Rows kept at most (0 = unbounded); the oldest go first.
  std::int64_t maxRows = 100000;
  /// Where batches are POSTed; empty keeps everything local.
  std::string collectorUrl{};
  /// Needed when collectorUrl is set; must outlive the outbox.
  HttpClient* http = nullptr;
  /// Rows per upload.
  std::size_t uploadBatch = 500;
  /// How long new rows wait to gather into one upload, unless an upload is asked for or a
  /// full batch is waiting.
  std::chrono::milliseconds uploadLinger{2000};
  std::chrono::milliseconds backoffFirst{1000};
  std::chrono::milliseconds backoffMax{std::chrono::minutes{5}};
  /// Records kept for TakeRecent (0 = none).
  std::size_t recentLimit = 4096;
  /// Milliseconds since the epoch for records enqueued without a time; wall clock if empty.
  std::function<std::int64_t()> clock{};
  /// The writer runs as a main-loop task (engine::MainLoopTasks), one step per frame, instead
  /// of on a thread of its own: always so in a build without threads (the browser page).
  bool writerOnMainLoop = !engine::kBuildHasThreads;
};

class AnalyticsOutbox final : public AnalyticsSink {
 public:
  explicit AnalyticsOutbox(OutboxOptions options);
  /// Stores whatever is still queued, then stops; an upload in flight is left to the next run.
  ~AnalyticsOutbox() override;
  AnalyticsOutbox(const AnalyticsOutbox&) = delete;
  AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

  /// Queues one record (stamped with the time if it has none); never touches the disk.
  void Record(AnalyticsRecord record) override;
  /// Uploads now instead of after the linger time (still respecting back-off).
  void RequestUpload() override;
  /// Waits until every record queued before the call is committed to the database. Once
  /// it returned true those records survive a kill of the process.
  bool Flush(std::chrono::milliseconds timeout = std::chrono::seconds{10});
  /// Waits until the collector acknowledged every stored and queued record (tools, tests).
  bool WaitUntilUploaded(std::chrono::milliseconds timeout);
  /// The records queued since the previous call, oldest first (the scripted `events`).
  std::vector<AnalyticsRecord> TakeRecent();
  /// Records dropped to keep the outbox bounded, over its whole life.
  std::int64_t DroppedCount() const;
  /// Rows stored and not yet acknowledged by a collector.
  std::int64_t StoredCount() const;
  /// False when the file could not be opened and the outbox fell back to memory.
  bool Persistent() const;

 private:
  std::function<std::int64_t()> clock_;
  std::shared_ptr<OutboxQueue> queue_;
  std::unique_ptr<OutboxWriter> writer_;
  std::shared_future<bool> opened_;
  bool onMainLoop_ = false;
  std::thread thread_;
  std::uint64_t task_ = 0;  // the writer's main-loop task, when it runs on the main loop
};

}  // namespace platform
