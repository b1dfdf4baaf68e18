#pragma once
// What one drawn frame of a scene costs the GPU renderer, counted without a GPU: the sky,
// one instanced call per mesh batch and one per UI clip run, as GlesRenderer draws them.
// Headless runs and the bot read it so that a draw-call regression shows without a window.
#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"

namespace engine {

class Engine;

/// Draw calls, batches, visible mesh renderers, widgets and triangles of the current frame
/// of `engine` drawn at `screen` size (the frame counter is left at 0).
FrameStats CountFrame(Engine& engine, const Vec2& screen);

}  // namespace engine
