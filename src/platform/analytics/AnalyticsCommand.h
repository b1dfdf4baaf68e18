#pragma once
// `pedalrush analytics`: lists what the outbox holds, one event per line.
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string>

namespace platform {

class AnalyticsOutbox;

/// Prints the recorded events of `backend` (empty = all back-ends), the last `lastN` of
/// them (0 = all), oldest first, as "backend<TAB>name<TAB>payload<TAB>time" lines on `out`;
/// notes (nothing recorded, dropped events) go to `err`. Returns 0 on success, 1 when the
/// outbox cannot be read, 2 for an unknown back-end name.
int RunAnalyticsCommand(const std::filesystem::path& dataDir, const std::string& backend, std::size_t lastN,
                        std::ostream& out, std::ostream& err = std::cerr);

/// The scripted `events`: prints the events recorded since the previous call, oldest
/// first, one "backend<TAB>name<TAB>payload" line each.
void PrintRecentEvents(AnalyticsOutbox& outbox, std::ostream& out);

/// Milliseconds since the epoch as "YYYY-MM-DDTHH:MM:SS.mmmZ".
std::string FormatUtcTime(std::int64_t timeMs);

}  // namespace platform
