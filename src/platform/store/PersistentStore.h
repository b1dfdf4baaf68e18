#pragma once
// The engine's key–value store of integers, kept across runs. A missing key reads as 0.
// Every setter writes through before it returns: there is no save step.
#include <string>
#include <string_view>

namespace platform {

class PersistentStore {
 public:
  virtual ~PersistentStore() = default;
  /// The stored value, or `fallback` (0 unless given) when the key was never written.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  /// Stores `value` under `key`; durable once this returns.
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  /// From here to the matching EndBatch the writes reach the disk together or not at all,
  /// so a kill in between leaves none of them; reads see each write at once either way.
  /// Batches nest: only the outermost one commits. Prefer StoreBatch over calling these.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

/// The writes made while it lives are one batch of `store`: all on disk, or none.
class StoreBatch {
 public:
  explicit StoreBatch(PersistentStore& store) : store_(store) { store_.BeginBatch(); }
  ~StoreBatch() { store_.EndBatch(); }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  PersistentStore& store_;
};

}  // namespace platform
