#pragma once
// `pedalrush analytics`: prints the events recorded in the local analytics outbox.
namespace app {
struct AppOptions;
/// Prints the recorded events (optionally one back-end, the last N); returns the exit code.
int RunAnalyticsReport(const AppOptions& options);
}  // namespace app
