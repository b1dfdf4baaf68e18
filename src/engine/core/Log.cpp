/*
 * Prints log lines to standard error through one spdlog logger and hands each to the registered
 * listeners. Info, Warning and Error all go through Write; the settings and the listener map sit
 * in one shared state behind its mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Listener> listeners;
  int nextId = 1;
  bool quiet = false;
  bool verbose = true;
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    logger = spdlog::stderr_logger_mt("pedalrush");
    // The pattern prints the bare message, so Write adds the "warning: " and "error: " prefixes
    // itself.
    logger->set_pattern("%v");
  }
};

LogState& State() {
  // Built on first use, so logging also works from other static initialisers.
  static LogState state;
  return state;
}

void Write(Level level, std::string_view message) {
  auto& s = State();
  // Listeners run from a copy once the lock is released: the mutex is not recursive, so one that
  // logs or removes itself would deadlock. One removed meanwhile may still get this line.
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    listeners = s.listeners;
    if (!s.quiet) {
      switch (level) {
        case Level::Info:
          if (s.verbose) s.logger->info("{}", message);
          break;
        case Level::Warning: s.logger->warn("warning: {}", message); break;
        case Level::Error: s.logger->error("error: {}", message); break;
      }
    }
  }
  for (auto& [id, listener] : listeners) listener(level, message);
}

}  // namespace

void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

int AddListener(Listener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  const int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void SetQuiet(bool quiet) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

void SetVerbose(bool verbose) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.verbose = verbose;
}

}  // namespace engine::log
