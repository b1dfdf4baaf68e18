#pragma once
// What a frame of the game costs, read the same way by the `frame` script reading and the
// bot's summary: the draw calls and triangles a drawn frame takes, the physics bodies
// awake and the pairs the world holds, and the wall time of the last physics step.
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct FrameFigures {
  int draws = 0;
  int triangles = 0;
  int bodies = 0;
  int awake = 0;
  int pairs = 0;
  double stepMilliseconds = 0.0;
};

/// The figures of the frame `engine` is at (draws counted as the window build draws them).
FrameFigures ReadFrame(engine::Engine& engine);
/// "draws 87 triangles 5120 bodies 160 awake 14 pairs 312 step 0.42" (step in milliseconds).
std::string Describe(const FrameFigures& figures);
/// One figure by its name in Describe; throws std::out_of_range for an unknown name.
double FigureNamed(const FrameFigures& figures, const std::string& name);

/// Peaks over the frames a run samples, and the mean and slowest physics step.
class FramePeaks {
 public:
  /// Counts the last physics step of `engine`; every `kFramesPerSample`-th call also
  /// reads the whole frame (counting draws walks every renderer, too dear each frame).
  void Sample(engine::Engine& engine);
  /// "frame peak draws 95 triangles 20480 bodies 210 awake 31 pairs 640 step mean 0.52 max 3.10"
  std::string Summary() const;

  static constexpr long kFramesPerSample = 60;

 private:
  FrameFigures peak_;
  double stepSum_ = 0.0;
  double stepMax_ = 0.0;
  long steps_ = 0;
  long frames_ = 0;
};

}  // namespace app
