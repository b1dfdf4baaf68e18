/*
 * Answers each call from one in-memory map, searched by string_view without building a
 * std::string.
 */
#include "platform/store/MemoryStore.h"

namespace platform {

int MemoryStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void MemoryStore::SetInt(std::string_view key, int value) {
  const auto it = values_.find(key);
  // Overwriting reuses the stored key; only a new one is copied.
  if (it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryStore::DeleteKey(std::string_view key) {
  // A missing key is left alone, so deleting twice is harmless.
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace platform
