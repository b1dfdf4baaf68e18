#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::RenderFrame(Engine&) {
  // Only the frame counter moves: every other figure describes GPU work that never happens.
  ++stats_.frame;
}

}  // namespace engine
