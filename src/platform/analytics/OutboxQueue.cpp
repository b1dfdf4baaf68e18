/*
 * Passes records from many threads to one writer and carries the writer's progress back. Push,
 * AskUpload, PostUploadResult and Stop change state under the mutex and wake Take, which empties
 * it in one go. The writer then calls Publish, which wakes WaitCommitted and WaitUploaded. The
 * counters tie both directions together: a record is settled once committed_ reaches the value
 * pushed_ had right after its push.
 */
#include "platform/analytics/OutboxQueue.h"

#include <utility>

namespace platform {

OutboxQueue::OutboxQueue(std::size_t maxQueued, std::size_t recentLimit)
    : maxQueued_(maxQueued), recentLimit_(recentLimit) {}

void OutboxQueue::Push(AnalyticsRecord record) {
  // The copy for the history is made before taking the lock, to keep the lock short.
  std::optional<AnalyticsRecord> copy;
  if (recentLimit_ > 0) copy = record;
  bool wasIdle;
  {
    std::lock_guard lock(mutex_);
    if (copy) {
      if (recent_.size() >= recentLimit_) recent_.pop_front();
      recent_.push_back(std::move(*copy));
    }
    // With maxQueued_ at 3 and three records waiting, a fourth push drops the oldest. pushed_
    // still counts the dropped one, so the sequence has no gaps.
    if (maxQueued_ > 0 && queue_.size() >= maxQueued_) {
      queue_.pop_front();
      ++queueDropped_;
    }
    wasIdle = queue_.empty();
    queue_.push_back(std::move(record));
    ++pushed_;
  }
  // The writer only sleeps on an empty queue, so only the first record needs to wake it.
  if (wasIdle) workArrived_.notify_one();
}

void OutboxQueue::AskUpload() {
  {
    std::lock_guard lock(mutex_);
    uploadNow_ = true;
  }
  workArrived_.notify_one();
}

void OutboxQueue::PostUploadResult(UploadResult result) {
  {
    std::lock_guard lock(mutex_);
    result_ = std::move(result);
  }
  workArrived_.notify_one();
}

void OutboxQueue::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  workArrived_.notify_one();
}

// The caller must hold mutex_. stop_ is never cleared, so after Stop a Take no longer blocks.
bool OutboxQueue::HasWork() const {
  return stop_ || !queue_.empty() || queueDropped_ > 0 || result_ || uploadNow_;
}

OutboxWork OutboxQueue::Take(std::optional<Clock::time_point> deadline) {
  std::unique_lock lock(mutex_);
  if (deadline) {
    workArrived_.wait_until(lock, *deadline, [this] { return HasWork(); });
  } else {
    workArrived_.wait(lock, [this] { return HasWork(); });
  }
  OutboxWork work;
  work.records.swap(queue_);
  work.dropped = std::exchange(queueDropped_, 0);
  // Added, not assigned, so drops from two takes with no Publish between them both stay visible in
  // Dropped.
  droppedInFlight_ += work.dropped;
  work.sequence = pushed_;
  work.result = std::exchange(result_, std::nullopt);
  work.uploadNow = std::exchange(uploadNow_, false);
  work.stop = stop_;
  return work;
}

void OutboxQueue::Publish(std::uint64_t committed, const OutboxStatus& status) {
  {
    std::lock_guard lock(mutex_);
    committed_ = committed;
    status_ = status;
    published_ = true;
    // The new status already includes these drops; keeping them here would count them twice.
    droppedInFlight_ = 0;
  }
  progress_.notify_all();
}

bool OutboxQueue::WaitCommitted(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Fixed at the call, so later pushes don't prolong this wait, while WaitUploaded compares with
  // the live pushed_.
  const auto target = pushed_;
  return progress_.wait_for(lock, timeout, [&] { return published_ && committed_ >= target; });
}

bool OutboxQueue::WaitUploaded(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return progress_.wait_for(lock, timeout, [&] {
    return published_ && queue_.empty() && committed_ >= pushed_ && status_.storedRows == 0 &&
           !status_.uploadInFlight;
  });
}

std::vector<AnalyticsRecord> OutboxQueue::TakeRecent() {
  std::lock_guard lock(mutex_);
  std::vector<AnalyticsRecord> taken(std::make_move_iterator(recent_.begin()), std::make_move_iterator(recent_.end()));
  recent_.clear();
  return taken;
}

std::int64_t OutboxQueue::Dropped() const {
  std::lock_guard lock(mutex_);
  return queueDropped_ + droppedInFlight_ + status_.dropped;
}

OutboxStatus OutboxQueue::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

}  // namespace platform
