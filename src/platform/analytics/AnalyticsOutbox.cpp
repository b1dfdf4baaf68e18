/*
 * Joins the threads that record events to the one writer that stores them, with a shared queue
 * between them. Records are pushed to the queue, and the writer takes them either on its own
 * thread or in steps run by the main loop. Waiting, counting and listing go through the queue as
 * well, so callers share no other state with a running writer.
 */
#include "platform/analytics/AnalyticsOutbox.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/core/MainLoopTasks.h"
#include "platform/analytics/OutboxQueue.h"
#include "platform/analytics/OutboxWriter.h"

namespace platform {
namespace {

std::int64_t WallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

AnalyticsOutbox::AnalyticsOutbox(OutboxOptions options) {
  if (!options.clock) options.clock = WallClockMs;
  if (!options.collectorUrl.empty() && !options.http) {
    engine::log::Warning("analytics collector " + options.collectorUrl + " set without an HTTP client; keeping events local");
  }
  // Copied before `options` is moved into the writer below, because Record still needs the clock
  // afterwards.
  clock_ = options.clock;
  // The queue holds at most as many records as the file would keep, so a stalled writer
  // cannot grow memory without end.
  queue_ = std::make_shared<OutboxQueue>(static_cast<std::size_t>(std::max<std::int64_t>(options.maxRows, 0)),
                                         options.recentLimit);
  onMainLoop_ = options.writerOnMainLoop;
  writer_ = std::make_unique<OutboxWriter>(std::move(options), queue_);
  opened_ = writer_->Opened();
  if (onMainLoop_) {
    writer_->Begin();
    // The task holds a bare pointer to the writer, so it has to be removed before the writer is
    // destroyed.
    task_ = engine::MainLoopTasks::Add([writer = writer_.get()] { writer->StepWithoutWaiting(); });
  } else {
    thread_ = std::thread([writer = writer_.get()] { writer->Run(); });
  }
}

AnalyticsOutbox::~AnalyticsOutbox() {
  // Comes before the join, which waits for the writer's Run to return.
  queue_->Stop();
  if (!onMainLoop_) {
    thread_.join();
    return;
  }
  engine::MainLoopTasks::Remove(task_);
  // With the task gone, the remaining steps run here until one reports that nothing is left to do.
  while (writer_->StepWithoutWaiting()) {
  }
  writer_->End();
}

void AnalyticsOutbox::Record(AnalyticsRecord record) {
  if (record.timeMs == 0) record.timeMs = clock_();
  queue_->Push(std::move(record));
}

void AnalyticsOutbox::RequestUpload() { queue_->AskUpload(); }

bool AnalyticsOutbox::Flush(std::chrono::milliseconds timeout) {
  if (!onMainLoop_) return queue_->WaitCommitted(timeout);
  // Nobody else would store the queue while this waits: store it now.
  writer_->StepWithoutWaiting();
  // A zero wait only asks whether that step committed everything; `timeout` plays no part on the
  // main loop.
  return queue_->WaitCommitted(std::chrono::milliseconds(0));
}

bool AnalyticsOutbox::WaitUntilUploaded(std::chrono::milliseconds timeout) { return queue_->WaitUploaded(timeout); }

std::vector<AnalyticsRecord> AnalyticsOutbox::TakeRecent() { return queue_->TakeRecent(); }

std::int64_t AnalyticsOutbox::DroppedCount() const { return queue_->Dropped(); }

std::int64_t AnalyticsOutbox::StoredCount() const { return queue_->Status().storedRows; }

// Blocks until the writer has reported how opening went.
bool AnalyticsOutbox::Persistent() const { return opened_.get(); }

}  // namespace platform
