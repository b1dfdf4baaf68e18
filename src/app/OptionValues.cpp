/*
 * Checks option values before the program uses them, turning each bad one into a UsageError. The
 * two parsers build the allowed-range wording first, convert the text, and hand a value that is
 * unparsable or out of range to Refuse, which throws and never returns. The path checks ask the
 * file system instead; CheckReadableOption puts the reason from UnreadableReason into its own
 * message.
 */
#include "app/OptionValues.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <system_error>

namespace app {
namespace {

[[noreturn]] void Refuse(const std::string& option, const std::string& text, const std::string& allowed) {
  throw UsageError(option + ": '" + text + "' is not allowed; expected " + allowed);
}

// Only the wording drops a top limit equal to a type's maximum; the caller still enforces it. With
// 1 and 100 it reads "a whole number from 1 to 100".
std::string WholeRange(std::int64_t min, std::int64_t max) {
  // The type's own limit is no limit a user needs to read.
  if (max == std::numeric_limits<std::int64_t>::max() || max == std::numeric_limits<int>::max()) {
    return "a whole number of " + std::to_string(min) + " or more";
  }
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string Decimal(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

std::int64_t ParseWholeOption(const std::string& option, const std::string& text, std::int64_t min,
                              std::int64_t max) {
  const std::string allowed = WholeRange(min, max);
  // strtoll skips leading spaces by itself, so the character test comes first to refuse " 5".
  if (text.empty() || text.find_first_not_of("+-0123456789") != std::string::npos) Refuse(option, text, allowed);
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // "5-3" stops at the minus and "+-5" converts nothing, so both leave end on a character and are
  // refused.
  if (errno == ERANGE || *end != '\0' || value < min || value > max) Refuse(option, text, allowed);
  return value;
}

double ParseSecondsOption(const std::string& option, const std::string& text, double min, double max) {
  const std::string allowed = "seconds from " + Decimal(min) + " to " + Decimal(max);
  char* end = nullptr;
  // Empty text becomes NAN while end stays null; isfinite must therefore be tested before *end is
  // read.
  const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
  if (!std::isfinite(value) || *end != '\0' || value < min || value > max) Refuse(option, text, allowed);
  return value;
}

void CheckFolderOption(const std::string& option, const std::filesystem::path& folder) {
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    Refuse(option, folder.string(), "a folder (it is made when missing), not a file");
  }
  // A path through a file ("save.db/dir") cannot be made either.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    Refuse(option, folder.string(), "a folder that can be made (" + ec.message() + ")");
  }
}

std::string UnreadableReason(const std::filesystem::path& file) {
  std::error_code ec;
  // Tested before fopen, which on some systems opens a folder for reading without complaint.
  if (std::filesystem::is_directory(file, ec)) return "it is a folder";
  // Cleared so that an old error is not reported as the reason when fopen sets none.
  errno = 0;
  std::FILE* opened = std::fopen(file.c_str(), "rb");
  if (!opened) return errno ? std::strerror(errno) : "it cannot be read";
  std::fclose(opened);
  return {};
}

void CheckReadableOption(const std::string& option, const std::filesystem::path& file) {
  if (const std::string reason = UnreadableReason(file); !reason.empty()) {
    throw UsageError(option + ": cannot open '" + file.string() + "': " + reason);
  }
}

}  // namespace app
