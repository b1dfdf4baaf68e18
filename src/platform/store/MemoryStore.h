#pragma once
// A store that lives only as long as the process: unit tests, and the game's last resort
// when no progress file can be written.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/store/PersistentStore.h"

namespace platform {

class MemoryStore final : public PersistentStore {
 public:
  /// The stored value, or `fallback` when the key was never written.
  int GetInt(std::string_view key, int fallback = 0) const override;
  /// Stores `value` under `key` in memory.
  void SetInt(std::string_view key, int value) override;
  /// True once `key` has been written and not deleted since.
  bool HasKey(std::string_view key) const override;
  /// Forgets `key`; a later GetInt reads the fallback again.
  void DeleteKey(std::string_view key) override;

 private:
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
