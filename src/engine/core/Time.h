#pragma once
// The clocks a frame sees. Scaled time stops when `timeScale` is 0; unscaled and real time
// always run. Headless runs advance real time by the fixed frame duration, so a run
// replays exactly.

namespace engine {

struct Time {
  /// Seconds of scaled time this frame; inside a physics tick it reads the step duration.
  float deltaTime = 0.f;
  /// Seconds of real time this frame, capped like deltaTime but not scaled.
  float unscaledDeltaTime = 0.f;
  /// Duration of one physics step.
  float fixedDeltaTime = 0.02f;
  /// Multiplier from real to scaled time; 0 pauses gameplay.
  float timeScale = 1.f;
  /// Longest frame the simulation accepts; longer frames are cut to this.
  float maximumDeltaTime = 1.f / 3.f;
  /// Scaled seconds since start.
  double time = 0.0;
  /// Unscaled seconds since start.
  double unscaledTime = 0.0;
  /// Real seconds since start (uncapped).
  double realtimeSinceStartup = 0.0;
  /// Scaled time at the current or last physics step.
  double fixedTime = 0.0;
  long frameCount = 0;
  bool inFixedTimeStep = false;
};

}  // namespace engine
