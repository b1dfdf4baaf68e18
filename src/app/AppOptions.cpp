/*
 * Turns argv into filled AppOptions or an exit code. Values that need a range or format check are
 * first taken as text into RawValues, while the rest are bound straight to the options. Once CLI11
 * has parsed, ParseOptions looks for a config call without its tool, converts the texts, and then
 * tests combinations and paths. Those steps report a problem by throwing UsageError, and
 * ParseOptions turns that and CLI11's own exceptions into a printed message and an exit status.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <limits>

#include "app/OptionValues.h"
#include "engine/render/WindowConfig.h"

namespace app {
namespace {

constexpr const char* kVersion = "pedalrush 0.1.0";
// Kept at the int maximum so that the casts to int below, and the assignments to long where long
// has 32 bits, cannot lose digits.
constexpr std::int64_t kNoLimit = std::numeric_limits<int>::max();

// The tools sit in an empty group, so a new one has to be added to this text by hand or the main
// help would not name it.
constexpr const char* kFooter = R"(Tools:
  pedalrush config check FILE      check a remote configuration document
  pedalrush analytics [OPTIONS]    print the analytics events recorded on this machine
  pedalrush --list-objects         print the store keys and named objects scripts can read
Each tool has its own --help, e.g. pedalrush analytics --help.

Exit status: 0 done, 1 the run failed (a script's expect or until did not hold, the game
stopped on an error), 2 the command line or a script line cannot be used as written.
Notes such as "content from ..." go to standard error with --verbose only; warnings and
errors always do.)";

/// The texts of the options whose values are checked after parsing, so every bad value
/// gets the same kind of message.
struct RawValues {
  // An empty text stands for "not given": ApplyRawValues skips it and the default in AppOptions
  // stays.
  std::string seed, frames, frameDt, framePause, autoplay, screenshotFrame, window, last;
};

// CLI11 keeps references to the bound fields and writes them during the parse, so both structs
// must still be alive then. The defaults named in the help texts are plain words; changing a
// default means changing its text as well.
void AddGameOptions(CLI::App& cli, AppOptions& o, RawValues& raw) {
  cli.add_flag("--headless", o.headless, "Run without a window, GPU or audio device");
  cli.add_option("--seed", raw.seed, "Random seed: same seed and data, same run (default 1)")
      ->type_name("N");
  cli.add_option("--data-dir", o.dataDir, "Progress store and caches (default $XDG_DATA_HOME/pedalrush)")
      ->type_name("DIR");
  cli.add_option("--frames", raw.frames, "Headless: run N frames, then exit (default 600)")->type_name("N");
  cli.add_option("--frame-dt", raw.frameDt, "Headless frame duration, 0.001 to 0.25 (default 1/60)")->type_name("S");
  cli.add_option("--frame-pause", raw.framePause,
                 "Headless: sleep MS ms after each frame, as a slow machine")
      ->type_name("MS");
  cli.add_option("--script", o.script, "Run the commands in FILE ('-': standard input)")->type_name("FILE");
  cli.add_option("--autoplay", raw.autoplay, "The bot plays N missions from the stored progress")->type_name("N");
  cli.add_option("--window", raw.window, "Window size (default 540x960, portrait)")->type_name("WxH");
  cli.add_option("--screenshot", o.screenshot, "Window: save a PNG of one frame to FILE")->type_name("FILE");
  cli.add_option("--screenshot-frame", raw.screenshotFrame, "Frame to save with --screenshot (default 60)")
      ->type_name("N");
  cli.add_option("--config-url", o.configUrl, "Where the remote configuration is fetched from")->type_name("URL");
  cli.add_option("--analytics-url", o.analyticsUrl, "Collector that receives analytics batches")->type_name("URL");
  cli.add_option("--settings", o.settingsFile, "Settings of the simulated ad networks and analytics")
      ->type_name("FILE");
  cli.add_flag("--verbose", o.verbose, "Also print notes (content folder, toasts, opened links)");
  cli.add_flag("--list-objects", o.listObjects,
               "Print the store keys and named objects for scripts, then exit");
  cli.add_flag("--start-marks", o.startMarks,
               "Window: print a line when the first splash frame and the first playable frame are on screen, "
               "then exit (for start-time measurements)");
}

// The CLI::App owns these sub-commands, so the pointers hold only as long as it lives. Their
// parsed() has an answer only after the parse.
struct ToolCommands {
  CLI::App* config = nullptr;
  CLI::App* check = nullptr;
  CLI::App* analytics = nullptr;
};

ToolCommands AddToolCommands(CLI::App& cli, AppOptions& o, RawValues& raw) {
  auto* config = cli.add_subcommand("config", "Tools for the remote configuration document");
  auto* check = config->add_subcommand("check", "List unknown keys, wrong types and bad texts in a document");
  check->add_option("FILE", o.configCheckFile, "The document to check")->required()->type_name("");
  // The tools are listed in the footer with what they take, not in CLI11's bare list.
  config->group("");

  auto* analytics = cli.add_subcommand("analytics", "Print the analytics events recorded on this machine");
  // Writes the same field as the game's own --data-dir, so CheckCombinations tests the folder for
  // this tool too.
  analytics->add_option("--data-dir", o.dataDir, "Folder of the analytics outbox (default $XDG_DATA_HOME/pedalrush)")
      ->type_name("DIR");
  analytics->add_option("--backend", o.analyticsBackend, "Only this back-end: firebase, appmatrica or ga")
      ->type_name("NAME");
  analytics->add_option("--last", raw.last, "Only the last N events")->type_name("N");
  analytics->group("");
  return {config, check, analytics};
}

// CLI11 accepts a bare "pedalrush config", because a sub-command is optional unless it is told
// otherwise; the missing tool is therefore caught here.
void CheckToolCommands(const ToolCommands& tools) {
  if (tools.config->parsed() && !tools.check->parsed()) {
    throw UsageError("config: expected a tool: check FILE (see pedalrush config --help)");
  }
}

/// CLI11's "--frames: 1 required N missing" said the way the other messages are.
std::string ParseErrorLine(const CLI::ParseError& e) {
  const std::string what = e.what();
  const auto required = what.find(": 1 required ");
  // "--frames: 1 required N missing" is cut at the found position, leaving "--frames" in front of
  // the new ending. Mismatches worded differently are passed on unchanged.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && required != std::string::npos) {
    return what.substr(0, required) + ": expected a value after it";
  }
  // This relies on CLI11's exact wording. If that differs, the library's own text is printed
  // instead.
  if (dynamic_cast<const CLI::RequiredError*>(&e) && what == "FILE is required") {
    return "config check: expected FILE, the document to check";
  }
  return what;
}

void ApplyWindow(const std::string& text, AppOptions& o) {
  // The window's own rule, so the size limits hold here too.
  const auto size = engine::WindowConfig::FromSize(text);
  if (!size) {
    throw UsageError("--window: '" + text +
                     "' is not allowed; expected WxH with sides of 64 to 16384 pixels, for example 540x960");
  }
  o.windowWidth = size->width;
  o.windowHeight = size->height;
}

// The first bad text throws, so a command line with several bad values gets one message, for the
// earliest in this order.
void ApplyRawValues(const RawValues& raw, AppOptions& o) {
  if (!raw.seed.empty()) {
    // The upper bound is the field's own maximum, so the cast cannot wrap 4294967296 round to seed
    // 0.
    o.seed = static_cast<std::uint32_t>(ParseWholeOption("--seed", raw.seed, 0, std::numeric_limits<std::uint32_t>::max()));
  }
  if (!raw.frames.empty()) o.frames = ParseWholeOption("--frames", raw.frames, 1, kNoLimit);
  if (!raw.frameDt.empty()) o.frameDt = ParseSecondsOption("--frame-dt", raw.frameDt, 0.001, 0.25);
  if (!raw.framePause.empty()) o.framePauseMs = static_cast<int>(ParseWholeOption("--frame-pause", raw.framePause, 0, 10000));
  if (!raw.autoplay.empty()) o.autoplay = static_cast<int>(ParseWholeOption("--autoplay", raw.autoplay, 1, kNoLimit));
  if (!raw.screenshotFrame.empty()) {
    o.screenshotFrame = ParseWholeOption("--screenshot-frame", raw.screenshotFrame, 1, kNoLimit);
  }
  // Zero is allowed and equals leaving the option out, since analyticsLast starts at 0.
  if (!raw.last.empty()) o.analyticsLast = static_cast<int>(ParseWholeOption("--last", raw.last, 0, kNoLimit));
  if (!raw.window.empty()) ApplyWindow(raw.window, o);
}

/// Combinations that parse but cannot do what they say.
void CheckCombinations(const AppOptions& o) {
  if (!o.screenshot.empty() && o.headless) {
    throw UsageError("--screenshot: needs a window, so it cannot be used with --headless");
  }
  // Counts the kinds of run asked for: --script with --autoplay 3 makes 2 and is refused. For
  // autoplay the test is whether the optional holds a value, not what the number is.
  const int plays = (o.script.empty() ? 0 : 1) + (o.autoplay ? 1 : 0) + (o.listObjects ? 1 : 0);
  if (plays > 1) throw UsageError("--script, --autoplay and --list-objects each say what to run; give one of them");
  if (!o.dataDir.empty()) CheckFolderOption("--data-dir", o.dataDir);
  if (!o.settingsFile.empty()) CheckReadableOption("--settings", o.settingsFile);
  // A lone "-" means standard input, so there is no file to test.
  if (!o.script.empty() && o.script != "-") CheckReadableOption("--script", o.script);
  if (!o.configCheckFile.empty()) CheckReadableOption("config check", o.configCheckFile);
}

}  // namespace

// Leaves exitCode untouched on success, so the caller passes it empty and looks at it before using
// the result. When it is set, the returned options may be only partly filled.
AppOptions ParseOptions(int argc, char** argv, std::optional<int>& exitCode) {
  AppOptions o;
  RawValues raw;
  CLI::App cli{"PedalRush: hold the pedal to drive, release to brake.", "pedalrush"};
  cli.set_version_flag("--version", kVersion);
  cli.get_formatter()->column_width(26);
  AddGameOptions(cli, o, raw);
  const ToolCommands tools = AddToolCommands(cli, o, raw);
  cli.footer(kFooter);  // after the tools, which would otherwise copy it into their own help
  try {
    cli.parse(argc, argv);
    o.analyticsCommand = tools.analytics->parsed();
    CheckToolCommands(tools);
    ApplyRawValues(raw, o);
    // Has to follow ApplyRawValues, which fills autoplay; run earlier, it would let --script
    // together with --autoplay through.
    CheckCombinations(o);
  } catch (const CLI::CallForHelp& e) {
    // CLI11 signals help and version by throwing types derived from ParseError. These handlers
    // must stay ahead of the ParseError one, or --help would be reported as a bad command line
    // with status 2.
    exitCode = cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    exitCode = cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    exitCode = cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "pedalrush: " << ParseErrorLine(e) << " (see pedalrush --help)\n";
    exitCode = kUsageExitStatus;
  } catch (const UsageError& e) {
    std::cerr << "pedalrush: " << e.what() << "\n";
    exitCode = kUsageExitStatus;
  }
  return o;
}

}  // namespace app
