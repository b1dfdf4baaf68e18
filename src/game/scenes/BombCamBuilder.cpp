#include "game/scenes/BombCamBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/mission/GameManager.h"
#include "game/scenes/ScreenCanvas.h"
#include "game/scenes/ShowroomStandBuilder.h"
#include "game/vehicles/BombCam.h"
#include "game/vehicles/BombLauncher.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;

namespace {
// Above the race screen, below the mission's panels and the result screens, which cover it.
constexpr int kCanvasOrder = 5;
// Right of the road, under the race's two health bars; a third of the screen's width. Its
// foot stays above the roof of a car driven right of the middle (the bonus routes bend
// that way), which a taller window hid.
const Vec2 kWindowSize{360.f, 360.f};
const Vec2 kWindowCorner{-24.f, -510.f};
constexpr float kFrame = 8.f;
constexpr float kCaptionHeight = 56.f;
constexpr float kLensFieldOfView = 40.f;
const Vec4 kFrameColour{0.08f, 0.08f, 0.1f, 1.f};
const Vec4 kCaptionColour{0.98f, 0.55f, 0.12f, 1.f};
}  // namespace

void BombCamBuilder::Build(engine::Engine& engine, GameManager& manager) {
  engine::SceneObject& lensObject = engine.CreateObject("BombCam");
  auto& lens = lensObject.AddComponent<engine::Camera>();
  lens.fieldOfView = kLensFieldOfView;
  lens.uiViewOnly = true;
  lens.cullingMask &= ~(1u << ShowroomStandBuilder::kStandLayer);
  auto& cam = lensObject.AddComponent<BombCam>();
  cam.lens = &lens;

  engine::SceneObject& canvas = CreateScreenCanvas(engine, "BombCamCanvas", kCanvasOrder);
  const UiLayout at = UiLayout::Anchored({1.f, 1.f}, kWindowCorner - kWindowSize * 0.5f, kWindowSize);
  engine::Image& frame = engine::CreateImage(engine, "bombCamWindow", canvas.transform, at, kFrameColour);
  frame.raycastTarget = false;
  const UiLayout inner = UiLayout::Stretch(Vec2(kFrame), Vec2(kFrame, kCaptionHeight));
  cam.backdrop = &engine::CreateImage(engine, "bombCamSky", frame.transform, inner, Vec4(0.8f, 0.88f, 0.95f, 1.f));
  cam.backdrop->raycastTarget = false;
  engine::SceneObject& view = engine::CreateUiObject(engine, "bombCamView", frame.transform, inner).gameObject;
  view.AddComponent<engine::ModelView>().camera = &lens;
  engine::CreateText(engine, "bombCamCaption", frame.transform,
                     UiLayout::Anchored({0.5f, 1.f}, {0.f, -kCaptionHeight / 2.f}, {kWindowSize.x - 2.f * kFrame, kCaptionHeight - 8.f}),
                     "BOMB", 40.f)
      .color = kCaptionColour;
  frame.gameObject.SetActive(false);
  cam.window = &frame.gameObject;

  for (engine::SceneObject* car : manager.cars.Cars) {
    if (auto* launcher = car ? car->GetComponent<BombLauncher>() : nullptr) launcher->bombCam = &cam;
  }
}

}  // namespace game
