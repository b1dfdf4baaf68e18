/*
 * Forwards each event's JSON text to the sink without parsing it, and turns a buffer send into a
 * counted upload request.
 */
#include "platform/analytics/SimulatedReportAnalytics.h"

namespace platform {

void SimulatedReportAnalytics::ReportEvent(std::string_view name, std::string_view jsonText) {
  sink_.Record({.backend = std::string(kReportAnalyticsBackend),
                .name = std::string(name),
                .payload = std::string(jsonText)});
}

void SimulatedReportAnalytics::SendEventsBuffer() {
  ++bufferSends_;
  sink_.RequestUpload();
}

}  // namespace platform
