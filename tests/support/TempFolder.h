#pragma once
// A fresh, empty folder under the system's temporary folder for one test, removed with
// everything in it when the test lets go of it. Its name is unique (mkdtemp), so tests
// running in parallel, or a run left behind by a crash, never share a folder.
//
//   test_support::TempFolder dir("store");
//   SqliteStore store((dir.Path() / "save.db").string());
#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
 public:
  /// Creates "pedalrush-<label>-XXXXXX"; a test fails if the folder cannot be made.
  explicit TempFolder(const std::string& label = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
