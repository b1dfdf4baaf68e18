#pragma once
// A level-sized scene made of every primitive the renderer offers: a road strip with lane
// marks, a car with wheels and glowing brake lights, rows of crates, drums, balls and
// glass panes under a sky gradient with fog, and a race screen over it (bars, texts,
// buttons, icons, a radial fill). The window smoke run photographs it and the renderer
// benchmarks draw it.
namespace engine {

class Engine;

/// Builds the showcase into the current scene: about `objects` mesh renderers, a main
/// camera, a sun, the sky and a race screen of about `widgets` UI elements.
void BuildRenderShowcase(Engine& engine, int objects = 500, int widgets = 40);

}  // namespace engine
