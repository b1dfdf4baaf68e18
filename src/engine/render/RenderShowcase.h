#pragma once
// A level-sized scene made of every primitive the renderer offers: a road strip with lane
// marks, a car with wheels and glowing brake lights, rows of crates, drums, balls and
// glass panes under a sky gradient with fog. The window smoke run photographs it, with
// the UI's showcase race screen over it, and the renderer benchmarks draw it.
namespace engine {

class Engine;

/// Builds the showcase into the current scene: about `objects` mesh renderers, a main
/// camera, a sun and the sky.
void BuildRenderShowcase(Engine& engine, int objects = 500);

}  // namespace engine
