#include "platform/analytics/UploadBackoff.h"

#include <algorithm>

namespace platform {

UploadBackoff::UploadBackoff(std::chrono::milliseconds first, std::chrono::milliseconds ceiling)
    : first_(std::max(first, std::chrono::milliseconds{1})), ceiling_(std::max(ceiling, first_)) {}

std::chrono::milliseconds UploadBackoff::Failure() {
  auto delay = first_;
  // Doubling stops at the ceiling, so a long outage cannot overflow the delay.
  for (int i = 0; i < failures_ && delay < ceiling_; ++i) delay *= 2;
  ++failures_;
  return std::min(delay, ceiling_);
}

}  // namespace platform
