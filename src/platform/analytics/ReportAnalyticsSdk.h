#pragma once
// The report analytics SDK: events carry one JSON text, and the SDK buffers them until it
// is told to send.
#include <string_view>

namespace platform {

class ReportAnalyticsSdk {
 public:
  virtual ~ReportAnalyticsSdk() = default;
  /// Reports the event `name` with `jsonText` as its parameters, buffered.
  virtual void ReportEvent(std::string_view name, std::string_view jsonText) = 0;
  /// Sends the buffered events now.
  virtual void SendEventsBuffer() = 0;
};

}  // namespace platform
