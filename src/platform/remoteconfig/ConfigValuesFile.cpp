/*
 * Converts configuration values to and from JSON text and keeps that text in a cache file. Load
 * puts the file through the same Parse as any other text, so a damaged cache is refused by the
 * same rules. Save writes a neighbouring temporary file and renames it over the old one only after
 * the whole text was written and synced.
 */
#include "platform/remoteconfig/ConfigValuesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace platform {

std::optional<ConfigValues> ConfigValuesFile::Parse(std::string_view text, std::string& error) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    error = "the answer is not valid JSON";
    return std::nullopt;
  }
  if (!json.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  ConfigValues values;
  for (const auto& [key, value] : json.items()) {
    // One wrong value rejects the whole set: {"a":"1","b":2} yields nothing, not just "a".
    if (!value.is_string()) {
      error = "the value of \"" + key + "\" is not a string";
      return std::nullopt;
    }
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

std::string ConfigValuesFile::Serialise(const ConfigValues& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) json[key] = value;
  // Invalid UTF-8 cannot come from Parse, but replacing beats throwing on a disk write.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ConfigValues> ConfigValuesFile::Load(const std::filesystem::path& file, std::string& error) {
  // Cleared first, since an empty error beside an empty result is how the caller tells a file that
  // could not be opened from a damaged one.
  error.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto values = Parse(text, error);
  if (!values) error = file.string() + ": " + error;
  return values;
}

bool ConfigValuesFile::Save(const std::filesystem::path& file, const ConfigValues& values, std::string& error) {
  std::error_code ec;
  // A failure here is not checked, because the open below then fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // In the same directory as the target, since a rename cannot cross file systems.
  const std::filesystem::path aside = file.string() + ".tmp";
  const std::string text = Serialise(values);
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = aside.string() + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  // write may take only part of the text or be interrupted by a signal, so the loop goes on from
  // the bytes already written.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool synced = written == text.size() && ::fsync(fd) == 0;
  // Kept now because close may overwrite errno before the message is built.
  const int savedErrno = errno;
  ::close(fd);
  if (!synced) {
    error = aside.string() + ": " + std::strerror(savedErrno);
    std::filesystem::remove(aside, ec);
    return false;
  }
  std::filesystem::rename(aside, file, ec);
  if (ec) {
    error = file.string() + ": " + ec.message();
    std::filesystem::remove(aside, ec);
    return false;
  }
  return true;
}

}  // namespace platform
