/*
 * Moves records from the queue into a database and from there to a collector over HTTP. Begin
 * opens the database and publishes a first status; each Step then takes the waiting work, stores
 * it, handles an upload answer, may start the next upload and publishes again. Answers return
 * through the queue, so the database and upload state are touched only by the thread running the
 * steps. Records that can't be stored stay in unstored_ for a later step, and committed_ stands
 * still meanwhile.
 */
#include "platform/analytics/OutboxWriter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {
namespace {

// A failed transaction (disk full, file locked by a stuck process) is retried this often.
constexpr std::chrono::seconds kStoreRetry{1};

// An error text wins over the status; without one, status 503 gives "HTTP 503".
std::string Describe(const HttpResponse& response) {
  if (!response.error.empty()) return response.error;
  return "HTTP " + std::to_string(response.status);
}

}  // namespace

// backoff_ reads options_, not the moved-from parameter, which works because options_ is declared
// before it.
OutboxWriter::OutboxWriter(OutboxOptions options, std::shared_ptr<OutboxQueue> queue)
    : options_(std::move(options)),
      queue_(std::move(queue)),
      backoff_(options_.backoffFirst, options_.backoffMax) {}

void OutboxWriter::Run() {
  Begin();
  while (Step(NextDeadline())) {
  }
  End();
}

void OutboxWriter::Begin() {
  Open();
  // Nothing is committed yet, but until this first call the queue's waits can't succeed.
  Publish(0);
}

// A deadline of now makes Take return at once, possibly with no work; retries and due uploads
// still get their turn.
bool OutboxWriter::StepWithoutWaiting() { return Step(Clock::now()); }

bool OutboxWriter::Step(std::optional<Clock::time_point> deadline) {
  auto work = queue_->Take(deadline);
  const auto now = Clock::now();
  Store(work, now);
  if (work.result) HandleResult(std::move(*work.result), now);
  uploadAsked_ = uploadAsked_ || work.uploadNow;
  // The last step still stores and handles an answer, but starts no request.
  if (!work.stop) MaybeUpload(now);
  Publish(committed_);
  return !work.stop;
}

void OutboxWriter::End() {
  if (!unstored_.empty()) {
    engine::log::Error(std::to_string(unstored_.size()) + " analytics events could not be stored and are lost");
  }
}

void OutboxWriter::Open() {
  if (!options_.dataDir.empty()) {
    db_ = OutboxDatabase::OpenForWriting(OutboxDatabase::FileIn(options_.dataDir));
    persistent_ = db_ != nullptr;
    if (!db_) engine::log::Warning("analytics events are kept in memory for this run only");
  }
  if (!db_) db_ = OutboxDatabase::OpenInMemory();
  if (db_) {
    storedDropped_ = db_->DroppedCount();
    // Rows an earlier run left behind go out as soon as the collector takes them.
    if (db_->RowCount() > 0) lingerUntil_ = Clock::now();
  } else {
    engine::log::Error("analytics outbox unavailable; events are discarded");
  }
  // A promise takes one value, so Begin may run once per writer; a second call would throw here.
  opened_.set_value(persistent_);
}

void OutboxWriter::Store(OutboxWork& work, Clock::time_point now) {
  for (auto& record : work.records) unstored_.push_back(std::move(record));
  unstoredDropped_ += work.dropped;
  unstoredSequence_ = work.sequence;
  // Without a database the records are discarded, yet committed_ advances so that WaitCommitted
  // doesn't run into its timeout.
  if (!db_ || (unstored_.empty() && unstoredDropped_ == 0)) {
    unstored_.clear();
    committed_ = unstoredSequence_;
    return;
  }
  // New records pile up behind the older ones during the pause. A stop ignores the pause, as it is
  // the last chance to store.
  if (storeRetryAt_ && now < *storeRetryAt_ && !work.stop) return;
  const auto maxRows = static_cast<std::size_t>(std::max<std::int64_t>(options_.maxRows, 0));
  // With maxRows 100 and 130 records waiting, the oldest 30 go and the dropped count grows by 30.
  if (maxRows > 0 && unstored_.size() > maxRows) {
    const auto excess = unstored_.size() - maxRows;
    unstored_.erase(unstored_.begin(), unstored_.begin() + static_cast<std::ptrdiff_t>(excess));
    unstoredDropped_ += static_cast<std::int64_t>(excess);
  }
  // Read before the append: the linger time runs from the first row in an empty table, and later
  // rows don't push it back.
  bool wasEmpty = db_->RowCount() == 0;
  bool stored = AppendUnstored();
  if (!stored && ReplaceIfDamaged()) {
    wasEmpty = true;
    stored = AppendUnstored();
  }
  if (!stored) {
    // storeRetryAt_ stays set while stores keep failing, so a long failure isn't logged on every
    // retry.
    if (!storeRetryAt_) engine::log::Error("cannot store analytics events; keeping them queued and retrying");
    storeRetryAt_ = now + kStoreRetry;
    return;
  }
  storeRetryAt_.reset();
  unstored_.clear();
  unstoredDropped_ = 0;
  committed_ = unstoredSequence_;
  storedDropped_ = db_->DroppedCount();
  if (wasEmpty) lingerUntil_ = now + options_.uploadLinger;
}

bool OutboxWriter::AppendUnstored() { return db_->Append(unstored_, options_.maxRows, unstoredDropped_); }

// A file that turns out corrupt in the middle of a run would fail every later write, so it
// is swapped for a fresh one; what is still queued in memory goes there instead.
bool OutboxWriter::ReplaceIfDamaged() {
  if (!db_ || !db_->Damaged()) return false;
  db_ = OutboxDatabase::ReplaceDamaged(std::move(db_), unstored_.size());
  if (!db_) {
    db_ = OutboxDatabase::OpenInMemory();
    persistent_ = false;
  }
  ++fileGeneration_;
  // The dropped counter lived in the old file; it is carried into the new one with the
  // next append. An upload in flight names rows of the old file, so its answer is ignored.
  unstoredDropped_ += storedDropped_;
  storedDropped_ = 0;
  storeRetryAt_.reset();
  // True also when the replacement lives in memory: it tells the caller that there is a new
  // database to write to.
  return db_ != nullptr;
}

void OutboxWriter::HandleResult(UploadResult result, Clock::time_point now) {
  inFlight_ = false;
  if (result.response.Ok()) {
    backoff_.Success();
    // Makes the remaining rows due at once, so a backlog drains without lingering: 250 rows in
    // batches of 100 go as 100, 100 and 50.
    lingerUntil_ = now;
    // Equal numbers also mean that db_ is still the database the rows came from, so it can't be
    // null below.
    if (result.file != fileGeneration_) return;
    if (db_->Delete(result.ids)) return;
    // A failed delete only means the collector sees these rows again next time.
    if (!ReplaceIfDamaged()) engine::log::Warning("cannot delete uploaded analytics events; they will be resent");
    return;
  }
  // The rows stay stored and are read again once the delay has passed.
  const auto delay = backoff_.Failure();
  backoffUntil_ = now + delay;
  engine::log::Warning("analytics upload to " + options_.collectorUrl + " failed (" + Describe(result.response) +
                       "); retrying in " + std::to_string(delay.count()) + " ms");
}

bool OutboxWriter::Uploading() const { return db_ && !options_.collectorUrl.empty() && options_.http != nullptr; }

bool OutboxWriter::UploadDue(Clock::time_point now) const {
  // The back-off holds even against an explicit request or a full batch; uploadAsked_ stays set
  // until it ends.
  if (!Uploading() || inFlight_ || db_->RowCount() == 0 || now < backoffUntil_) return false;
  const bool fullBatch = db_->RowCount() >= static_cast<std::int64_t>(options_.uploadBatch);
  return uploadAsked_ || fullBatch || now >= lingerUntil_;
}

// Tells Take how long it may sleep; no value means until work arrives. An upload in flight sets no
// deadline because its answer wakes the writer.
std::optional<OutboxWriter::Clock::time_point> OutboxWriter::NextDeadline() const {
  std::optional<Clock::time_point> deadline;
  if (!unstored_.empty() || unstoredDropped_ > 0) deadline = storeRetryAt_.value_or(Clock::now());
  if (Uploading() && !inFlight_ && db_->RowCount() > 0) {
    const bool fullBatch = db_->RowCount() >= static_cast<std::int64_t>(options_.uploadBatch);
    // If the back-off ends at second 8 and the linger at 5, the writer sleeps until 8. A full
    // batch or a request leaves out the linger; a time already past makes Take return at once.
    const auto due = std::max(backoffUntil_, uploadAsked_ || fullBatch ? backoffUntil_ : lingerUntil_);
    deadline = deadline ? std::min(*deadline, due) : due;
  }
  return deadline;
}

void OutboxWriter::MaybeUpload(Clock::time_point now) {
  if (!UploadDue(now)) return;
  auto rows = db_->Oldest(std::max<std::size_t>(options_.uploadBatch, 1));
  // UploadDue saw a row count above zero, so an empty result means the read failed. Without the
  // back-off below, the loop would retry with no pause.
  if (rows.empty() && ReplaceIfDamaged()) return;
  if (rows.empty()) {
    backoffUntil_ = now + backoff_.Failure();
    return;
  }
  // Cleared only with rows in hand, so a request survives a failed read.
  uploadAsked_ = false;
  std::vector<std::int64_t> ids;
  ids.reserve(rows.size());
  for (const auto& row : rows) ids.push_back(row.id);
  HttpRequest request;
  request.method = "POST";
  request.url = options_.collectorUrl;
  request.headers["Content-Type"] = "application/json";
  request.body = UploadBody(rows, storedDropped_);
  // Only HandleResult clears this, so each Send must lead to an answer or uploads stop.
  inFlight_ = true;
  // The answer may come after the outbox is gone; it only ever touches the shared queue.
  options_.http->Send(std::move(request), [queue = queue_, ids = std::move(ids),
                                           file = fileGeneration_](HttpResponse response) mutable {
    queue->PostUploadResult({std::move(ids), std::move(response), file});
  });
}

void OutboxWriter::Publish(std::uint64_t committed) {
  OutboxStatus status;
  status.storedRows = db_ ? db_->RowCount() : 0;
  // Includes drops not stored yet, which lets the queue reset its own in-flight count.
  status.dropped = storedDropped_ + unstoredDropped_;
  status.uploadInFlight = inFlight_;
  status.persistent = persistent_;
  queue_->Publish(committed, status);
}

// The payload goes in as a string, so JSON text inside it is escaped, not nested. Invalid UTF-8 is
// replaced; the default handler would throw.
std::string OutboxWriter::UploadBody(const std::vector<AnalyticsRecord>& rows, std::int64_t dropped) {
  using Json = nlohmann::ordered_json;
  Json events = Json::array();
  for (const auto& row : rows) {
    events.push_back(Json{{"id", row.id},
                          {"backend", row.backend},
                          {"name", row.name},
                          {"payload", row.payload},
                          {"time", row.timeMs}});
  }
  return Json{{"events", std::move(events)}, {"dropped", dropped}}.dump(-1, ' ', false,
                                                                       Json::error_handler_t::replace);
}

}  // namespace platform
