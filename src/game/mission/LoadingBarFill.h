#pragma once
// The progress loop the splash and the loading overlay share: the bar creeps forward at the
// end of every frame by the frame's time, and the hand-over starts in the very frame in
// which that time reaches the duration (also when it lands on it exactly).
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace game {

/// Counts frame time into `elapsed` from 0 and sets `bar`'s fill to elapsed / max(duration,
/// 0.2) at the end of each frame, so the bar stays below full; calls `reached` once, in the
/// frame in which `elapsed` reaches `duration`. `elapsed` must outlive the routine (a field
/// of the behaviour that runs it).
engine::Routine FillLoadingBar(engine::Engine& engine, float& elapsed, engine::Image* bar, float duration,
                               std::function<void()> reached);

}  // namespace game
