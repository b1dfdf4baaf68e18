#pragma once
// What the renderer did in its last frame, for benchmarks and the debug overlay.

namespace engine {

struct FrameStats {
  int drawCalls = 0;     ///< GL draw calls (a batch of instances counts once)
  int batches = 0;       ///< mesh × material groups of the 3D scene
  int meshObjects = 0;   ///< visible mesh renderers
  int widgets = 0;       ///< UI elements drawn
  int triangles = 0;
  long frame = 0;        ///< frames rendered so far
};

}  // namespace engine
