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
};

}  // namespace platform
