#pragma once
// `pedalrush config check FILE`: validates a placement configuration document.
namespace app {
struct AppOptions;
/// Checks options.configCheckFile and prints what is wrong; 0 when the document is sound.
int RunConfigCheck(const AppOptions& options);
}  // namespace app
