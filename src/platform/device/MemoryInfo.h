#pragma once
// The device's memory figures, the desktop counterpart of the phone's activity memory
// info: total memory and memory still available to apps, in megabytes (MiB).
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct MemoryReading {
  float totalMB = 0;
  float availableMB = 0;
};

class MemoryInfo {
 public:
  virtual ~MemoryInfo() = default;
  /// The current figures, or nothing when this device cannot tell.
  virtual std::optional<MemoryReading> Read() const = 0;
};

/// Reads /proc/meminfo (or another file of that form, for tests).
class ProcMemoryInfo final : public MemoryInfo {
 public:
  explicit ProcMemoryInfo(std::filesystem::path file = "/proc/meminfo") : file_(std::move(file)) {}
  /// The figures of the file as it is now; nothing when it is missing or unreadable.
  std::optional<MemoryReading> Read() const override;
  /// Parses meminfo text: MemTotal, and MemAvailable (MemFree on kernels without it).
  static std::optional<MemoryReading> Parse(std::string_view text);

 private:
  std::filesystem::path file_;
};

/// The browser's figure (navigator.deviceMemory, in whole or half gigabytes); nothing where the
/// browser does not tell, which the memory thresholds read as "unknown". Built for the page only.
class BrowserMemoryInfo final : public MemoryInfo {
 public:
  std::optional<MemoryReading> Read() const override;
};

}  // namespace platform
