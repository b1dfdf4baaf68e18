/*
 * Lets a store test count the warnings an action logs and swap whole files as raw bytes. A
 * WarningLog hears only what is logged between its construction and destruction, so create it just
 * before the action under test.
 */
#pragma once
// Small helpers for the store tests: a scratch folder and a log listener.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace platform::test {

/// Collects the warnings logged while it is alive.
class WarningLog {
 public:
  WarningLog() {
    // The listener captures `this`, which is why the class cannot be copied.
    id_ = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
      if (level != engine::log::Level::Info) lines_.emplace_back(line);
    });
  }
  ~WarningLog() { engine::log::RemoveListener(id_); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

// Gives an empty string if the file cannot be opened.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace platform::test
