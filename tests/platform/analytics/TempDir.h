/*
 * Ties a folder under the system's temporary directory to an object's lifetime.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace analytics_test {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running in parallel, the counter separates objects
    // within one.
    path_ = std::filesystem::temp_directory_path() /
            ("pedalrush-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A killed run whose process id is reused may have left files here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which in a destructor would
    // terminate the program.
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace analytics_test
