#include "game/mission/LoadingBarFill.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// A very short load still shows a moving bar instead of a jump to full.
constexpr float kShortestBarSeconds = 0.2f;
}  // namespace

engine::Routine FillLoadingBar(engine::Engine& engine, float& elapsed, engine::Image* bar, float duration,
                               std::function<void()> reached) {
  elapsed = 0.f;
  while (elapsed < duration) {
    co_await engine::EndOfFrame{};
    if (bar) bar->SetFillAmount(elapsed / std::max(duration, kShortestBarSeconds));
    elapsed += engine.time.deltaTime;
    if (elapsed >= duration && reached) reached();
  }
}

}  // namespace game
