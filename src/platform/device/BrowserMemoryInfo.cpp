// The page's memory reading. Browsers give only the device's total, rounded, and no figure
// of what is free; the page's own heap is taken off the total as the best estimate of it.
#include <emscripten.h>

#include <algorithm>

#include "platform/device/MemoryInfo.h"

namespace platform {
namespace {

EM_JS(double, DeviceMemoryGiB, (), {
  return (typeof navigator !== "undefined" && typeof navigator.deviceMemory === "number") ? navigator.deviceMemory : 0;
});

EM_JS(double, PageHeapMiB, (), { return HEAP8.length / (1024 * 1024); });

}  // namespace

std::optional<MemoryReading> BrowserMemoryInfo::Read() const {
  const double totalGiB = DeviceMemoryGiB();
  if (totalGiB <= 0) return std::nullopt;
  const double totalMiB = totalGiB * 1024.0;
  const double availableMiB = std::max(0.0, totalMiB - PageHeapMiB());
  return MemoryReading{static_cast<float>(totalMiB), static_cast<float>(availableMiB)};
}

}  // namespace platform
