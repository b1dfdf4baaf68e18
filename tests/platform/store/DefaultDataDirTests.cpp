/*
 * Checks which folder DefaultDataDir picks for different values of XDG_DATA_HOME and HOME. Each
 * table row sets or unsets both variables and then asks for the folder. The variables belong to
 * the whole process, so EnvRestore objects save them before the first row and put them back when
 * the test ends.
 */
#include "platform/store/DefaultDataDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Puts an environment variable back the way it was, set or unset.
class EnvRestore {
 public:
  explicit EnvRestore(const char* name) : name_(name) {
    // Copied because a later setenv may invalidate getenv's pointer. An unset variable leaves
    // saved_ empty, which differs from one set to "".
    if (const char* value = getenv(name)) saved_ = value;
  }
  ~EnvRestore() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvRestore(const EnvRestore&) = delete;
  EnvRestore& operator=(const EnvRestore&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the test passes literals.
  const char* name_;
  std::optional<std::string> saved_;
};

void SetOrUnset(const char* name, const char* value) {
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

TEST(DefaultDataDir, FollowsXdgThenHomeThenWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/rider", "/xdg/data/pedalrush"},
      {nullptr, "/home/rider", "/home/rider/.local/share/pedalrush"},
      {"", "/home/rider", "/home/rider/.local/share/pedalrush"},
      // A relative XDG value is invalid by the XDG rules and is ignored.
      {"relative/data", "/home/rider", "/home/rider/.local/share/pedalrush"},
      {nullptr, nullptr, "./pedalrush-data"},
      {nullptr, "", "./pedalrush-data"},
  };
  EnvRestore xdg("XDG_DATA_HOME");
  EnvRestore home("HOME");
  for (const auto& c : cases) {
    SetOrUnset("XDG_DATA_HOME", c.xdg);
    SetOrUnset("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.expected) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
                                            << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace platform
