#pragma once
// Reading the values of command-line options, with one clear line for a bad one that
// names the option, the value given and what is allowed.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace app {

/// Exit status of a command line (or a script line) that cannot be used as written.
inline constexpr int kUsageExitStatus = 2;

/// A bad command line; the message is the whole line to show (without the program name).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `text` as a whole number in [min, max]; throws UsageError naming `option` otherwise.
std::int64_t ParseWholeOption(const std::string& option, const std::string& text, std::int64_t min,
                              std::int64_t max);
/// `text` as a number of seconds in [min, max]; throws UsageError naming `option` otherwise.
double ParseSecondsOption(const std::string& option, const std::string& text, double min, double max);
/// Refuses a folder option that names something other than a folder.
void CheckFolderOption(const std::string& option, const std::filesystem::path& folder);
/// Why `file` cannot be read, as the system says it ("No such file or directory", "it is a
/// folder"); empty when it can.
std::string UnreadableReason(const std::filesystem::path& file);
/// Refuses a file option naming a file that cannot be read, with the system's reason.
void CheckReadableOption(const std::string& option, const std::filesystem::path& file);

}  // namespace app
