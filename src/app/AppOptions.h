#pragma once
// Everything the command line can say, parsed once at start-up.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  std::uint32_t seed = 1;
  std::string dataDir;             ///< empty: the default data folder
  std::optional<long> frames;      ///< headless: run this many frames, then exit
  double frameDt = 1.0 / 60.0;     ///< headless frame duration in seconds
  int framePauseMs = 0;            ///< headless: wall-clock pause after each frame (a slow machine)
  std::string script;              ///< scripted run: a file, or "-" for standard input
  std::optional<int> autoplay;     ///< missions for the bot to play
  int windowWidth = 540;
  int windowHeight = 960;
  std::string screenshot;          ///< PNG to save in window mode
  long screenshotFrame = 60;
  std::string configUrl;
  std::string analyticsUrl;
  std::string settingsFile;
  bool verbose = false;            ///< notes on standard error, not only warnings and errors
  bool listObjects = false;        ///< print the store keys and named objects, then exit
  bool startMarks = false;         ///< window: say when the first splash and playable frames are up, then exit

  // Tool sub-commands.
  std::string configCheckFile;     ///< `pedalrush config check FILE`
  bool analyticsCommand = false;   ///< `pedalrush analytics`
  std::string analyticsBackend;
  int analyticsLast = 0;
};

/// Parses argv; on --help or --version it prints and sets `exitCode` to 0, on a bad
/// command line it prints one line naming the option, the value and what is allowed and
/// sets `exitCode` to 2.
AppOptions ParseOptions(int argc, char** argv, std::optional<int>& exitCode);

}  // namespace app
