#include "game/scenes/UnlockCardViewBuilder.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ModelView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/StandModelWhileSeen.h"
#include "game/mission/GameComplete.h"
#include "game/mission/GameManager.h"
#include "game/scenes/ShowroomStandBuilder.h"

namespace game {

namespace {
// The unlock stands line up beside the garage's, each far enough from the next that its
// camera (which sees 60 m) never catches a neighbour.
constexpr float kStandSpacing = 150.f;
// The car name runs along the card's foot; the window keeps above it.
const engine::Vec2 kWindowInsetMin{14.f, 78.f};
const engine::Vec2 kWindowInsetMax{14.f, 14.f};
// The garage frames its stand for a wide panel; a card's window is a third as big, so its
// camera looks closer in to keep the car as large on the card.
constexpr float kCardFieldOfView = 26.f;

struct CarStand {
  engine::Camera* camera = nullptr;
  engine::SceneObject* model = nullptr;
  std::shared_ptr<int> shownWindows = std::make_shared<int>(0);
};

void AddWindow(engine::Engine& engine, const std::vector<engine::Image*>& fillers, std::size_t car,
               const CarStand& stand) {
  if (car >= fillers.size() || !fillers[car] || !fillers[car]->transform.Parent()) return;
  engine::Transform& card = *fillers[car]->transform.Parent();
  engine::SceneObject& window =
      engine::CreateUiObject(engine, "carView", card, engine::UiLayout::Stretch(kWindowInsetMin, kWindowInsetMax)).gameObject;
  window.AddComponent<engine::ModelView>().camera = stand.camera;
  auto& seen = window.AddComponent<StandModelWhileSeen>();
  seen.model = stand.model;
  seen.shownWindows = stand.shownWindows;
}

void AddWindows(engine::Engine& engine, engine::SceneObject* screenObject, std::size_t car, const CarStand& stand) {
  const GameComplete* screen = screenObject ? screenObject->GetComponent<GameComplete>() : nullptr;
  if (!screen) return;
  AddWindow(engine, screen->vehicleUnFiller, car, stand);
  AddWindow(engine, screen->vehicleFiller, car, stand);
}
}  // namespace

void UnlockCardViewBuilder::Build(engine::Engine& engine, GameManager& manager) {
  for (std::size_t i = 0; i < manager.cars.Cars.size(); ++i) {
    const engine::Vec3 at = ShowroomStandBuilder::kGaragePosition + engine::Vec3(kStandSpacing * float(i + 1), 0.f, 0.f);
    const ShowroomStand built = ShowroomStandBuilder::Build(engine, {manager.cars.Cars[i]}, at);
    CarStand stand;
    stand.camera = built.camera;
    built.camera->fieldOfView = kCardFieldOfView;
    stand.model = built.root;
    for (engine::SceneObject* model : built.models) model->SetActive(true);
    built.root->SetActive(false);
    AddWindows(engine, manager.hud.GameCompleteScreen, i, stand);
    AddWindows(engine, manager.hud.GameFailScreen, i, stand);
  }
}

}  // namespace game
