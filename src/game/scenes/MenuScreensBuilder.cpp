#include "game/scenes/MenuScreensBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/GarageBuilder.h"
#include "game/scenes/ModeSettingsBuilder.h"
#include "game/scenes/ScreenCanvas.h"
#include "game/scenes/UpgradesBuilder.h"

namespace game {

namespace {
// Over the race HUD and the bonus banner, under the result screens and the loading overlay.
constexpr int kMenuCanvasOrder = 12;
}  // namespace

void MenuScreensBuilder::Build(engine::Engine& engine, GameManager& manager, const CarCatalogue& cars) {
  engine::SceneObject& canvas = CreateScreenCanvas(engine, "MenuScreens", kMenuCanvasOrder);
  Upgrades& upgrades = UpgradesBuilder::Build(engine, manager, canvas.transform);
  GarageBuilder::Build(engine, manager, canvas.transform, cars, &upgrades);
  ModeSettingsBuilder::BuildModePanel(engine, manager, canvas.transform);
  ModeSettingsBuilder::BuildSettingPanel(engine, manager, canvas.transform);
}

}  // namespace game
