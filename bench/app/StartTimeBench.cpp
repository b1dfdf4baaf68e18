// How long the player waits after starting the game: from the process start to the first
// splash frame on screen (the goal is under 300 ms), and to the first playable frame (the
// splash's 4 s bar included). Each iteration starts the real game in a window with a fresh
// data folder and times the marks it prints (--start-marks). Needs a display:
//
//   xvfb-run -a -s "-screen 0 540x960x24" env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 build-test/bench/start_time_bench
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct StartTimes {
  double splashMs = -1;
  double playableMs = -1;
};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts the game with its standard output on a pipe and timestamps each mark line.
StartTimes StartGameOnce(const std::filesystem::path& dataDir) {
  int out[2];
  if (pipe(out) != 0) return {};
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(PEDALRUSH_BINARY, "pedalrush", "--window", "540x960", "--data-dir", dataDir.c_str(), "--start-marks",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  StartTimes times;
  FILE* lines = fdopen(out[0], "r");
  char line[256];
  while (lines && std::fgets(line, sizeof line, lines)) {
    const std::string text(line);
    if (text.find("first-splash-frame") != std::string::npos) times.splashMs = MsSince(started);
    if (text.find("first-playable-frame") != std::string::npos) times.playableMs = MsSince(started);
  }
  if (lines) std::fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  return times;
}

// Argument 0: a first start (an empty data folder, so the progress store is created);
// 1: a later start (the folder one earlier run left behind).
void BM_ProcessStartToFirstFrames(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("needs a display: run it under xvfb-run");
    return;
  }
  const bool laterStart = state.range(0) == 1;
  const auto dataDir = std::filesystem::temp_directory_path() / ("pedalrush-start-" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  if (laterStart) StartGameOnce(dataDir);
  double splashTotal = 0, playableTotal = 0;
  int runs = 0;
  for (auto _ : state) {
    if (!laterStart) std::filesystem::remove_all(dataDir);
    const StartTimes times = StartGameOnce(dataDir);
    if (times.splashMs < 0 || times.playableMs < 0) {
      std::filesystem::remove_all(dataDir);
      state.SkipWithError("the game did not print its start marks");
      return;
    }
    state.SetIterationTime(times.splashMs / 1000.0);
    splashTotal += times.splashMs;
    playableTotal += times.playableMs;
    ++runs;
  }
  std::filesystem::remove_all(dataDir);
  state.SetLabel(laterStart ? "later start" : "first start");
  state.counters["first_splash_frame_ms"] = splashTotal / runs;
  state.counters["first_playable_frame_ms"] = playableTotal / runs;
}

// The iteration time is the time to the first splash frame; each run lasts the splash's 4 s.
BENCHMARK(BM_ProcessStartToFirstFrames)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
