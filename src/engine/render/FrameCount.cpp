/*
 * Tallies one frame's draw calls by running the CPU-side stages of rendering, mesh batching and UI
 * geometry, and reading their totals instead of drawing. Without a main camera the sky and mesh
 * figures stay 0, and the UI is still counted.
 */
#include "engine/render/FrameCount.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

FrameStats CountFrame(Engine& engine, const Vec2& screen) {
  FrameStats stats;
  if (const Camera* camera = Camera::Main(engine)) {
    const RenderSettings& settings = RenderSettings::Of(engine);
    if (settings.skybox && settings.skybox->shader == ShaderKind::Sky) ++stats.drawCalls;
    DrawBatcher batcher;
    batcher.Collect(engine, camera->transform.Position());
    stats.batches = static_cast<int>(batcher.Batches().size());
    stats.drawCalls += stats.batches;
    stats.meshObjects = batcher.VisibleRenderers();
    stats.triangles = batcher.Triangles();
  }
  UiSystem& ui = Ui(engine);
  UiDrawList list;
  ui.BuildDrawList(list);
  list.screenSize = screen;
  UiGeometry geometry;
  geometry.Build(list, "", ui.Font().Loaded() ? &ui.Font() : nullptr);
  stats.widgets = geometry.DrawnItems();
  // An empty vertex list adds no draw calls, whatever number of runs the geometry holds.
  if (!geometry.Vertices().empty()) stats.drawCalls += static_cast<int>(geometry.Runs().size());
  return stats;
}

}  // namespace engine
