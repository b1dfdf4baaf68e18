#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/render/WindowConfig.h"

namespace app {
namespace {

constexpr const char* kVersion = "pedalrush 0.1.0";

void AddGameOptions(CLI::App& cli, AppOptions& o) {
  cli.add_flag("--headless", o.headless, "Run without a window, GPU or audio device");
  cli.add_option("--seed", o.seed, "Seed of the random generator (same seed, same run)");
  cli.add_option("--data-dir", o.dataDir, "Folder of the progress store and caches");
  cli.add_option("--frames", o.frames, "Headless: run this many frames, then exit")->check(CLI::PositiveNumber);
  cli.add_option("--frame-dt", o.frameDt, "Headless frame duration in seconds")->check(CLI::Range(0.001, 0.25));
  cli.add_option("--script", o.script, "Run scripted commands from FILE ('-' for standard input)");
  cli.add_option("--autoplay", o.autoplay, "Let the bot play N missions")->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", o.screenshot, "Window mode: save a PNG of one frame to FILE");
  cli.add_option("--screenshot-frame", o.screenshotFrame, "Frame to save with --screenshot")->check(CLI::PositiveNumber);
  cli.add_option("--config-url", o.configUrl, "Where to fetch the remote configuration");
  cli.add_option("--analytics-url", o.analyticsUrl, "Collector that receives analytics batches");
  cli.add_option("--settings", o.settingsFile, "Settings file (simulated ad networks, analytics switches)");
}

}  // namespace

AppOptions ParseOptions(int argc, char** argv, std::optional<int>& exitCode) {
  AppOptions o;
  CLI::App cli{"PedalRush: hold the pedal to drive, release to brake.", "pedalrush"};
  cli.set_version_flag("--version", kVersion);
  AddGameOptions(cli, o);
  std::string window;
  cli.add_option("--window", window, "Window size WxH (default 540x960)");

  auto* config = cli.add_subcommand("config", "Tools for the remote configuration document");
  auto* check = config->add_subcommand("check", "List unknown keys, wrong types and bad texts in a document");
  check->add_option("FILE", o.configCheckFile, "The document to check")->required();
  config->require_subcommand(1);

  auto* analytics = cli.add_subcommand("analytics", "Print the analytics events recorded on this machine");
  analytics->add_option("--data-dir", o.dataDir, "Folder of the analytics outbox");
  analytics->add_option("--backend", o.analyticsBackend, "Only this back-end");
  analytics->add_option("--last", o.analyticsLast, "Only the last N events")->check(CLI::NonNegativeNumber);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e);
    return o;
  }
  o.analyticsCommand = analytics->parsed();
  if (!window.empty()) {
    // The window's own rule, so the size limits hold here too.
    const auto size = engine::WindowConfig::FromSize(window);
    if (!size) {
      std::cerr << "--window: expected WxH with sides of 64 to 16384 pixels, for example 540x960, got '" << window
                << "'\n";
      exitCode = 2;
      return o;
    }
    o.windowWidth = size->width;
    o.windowHeight = size->height;
  }
  return o;
}

}  // namespace app
