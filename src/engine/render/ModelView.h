#pragma once
// A window in the UI through which a camera's view is drawn, in the UI's own order: what
// lies below it on the canvas shows behind the models, what comes after covers them. The
// garage's turning stand uses one, so its car is a real lit 3D model in the middle of a
// panel and a full-screen ad opened over the garage still covers it.
//
//   auto& view = panel.AddComponent<ModelView>();   // on a UI object with a RectTransform
//   view.camera = &standCamera;                      // uiViewOnly, culling the stand's layer
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ModelView : public Graphic {
 public:
  ModelView() : Graphic(GraphicKind::ModelView) { raycastTarget = false; }

  /// The camera drawn into this window; nothing is drawn while it is unset or gone.
  WeakRef<Camera> camera;
};

}  // namespace engine
