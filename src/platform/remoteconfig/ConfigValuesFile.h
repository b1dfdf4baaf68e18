#pragma once
// The wire and disk form of a configuration: one JSON object whose values are strings.
// The same text is what the server sends and what the cache keeps, so a cached answer
// is read back exactly as it was received.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/remoteconfig/RemoteConfigClient.h"

namespace platform {

class ConfigValuesFile {
 public:
  /// The values in `text`, or nothing (and `error` says why) unless it is an object of strings.
  static std::optional<ConfigValues> Parse(std::string_view text, std::string& error);
  /// The JSON text of `values`.
  static std::string Serialise(const ConfigValues& values);
  /// Reads a cache file; nothing when it is missing or damaged (`error` empty when missing).
  static std::optional<ConfigValues> Load(const std::filesystem::path& file, std::string& error);
  /// Replaces the cache file as a whole (write aside, then rename), so a crash mid-write
  /// leaves the previous answer; false and `error` on failure.
  static bool Save(const std::filesystem::path& file, const ConfigValues& values, std::string& error);
};

}  // namespace platform
