#pragma once
// Ease curves: map the linear progress t in [0, 1] to the eased progress.

namespace engine {

enum class Ease {
  Linear,
  OutBack,    ///< overshoots a little, then settles
  OutBounce,  ///< drops in and bounces three times
  OutQuad,    ///< fast start, soft stop
  Default = OutQuad,
};

/// The eased progress at `t` (clamped to [0, 1]); 0 at t = 0 and 1 at t = 1 for every ease.
float EaseValue(Ease ease, float t);

}  // namespace engine
