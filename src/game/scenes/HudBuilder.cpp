/*
 * Creates the race screen's widgets in code and hands the manager pointers to those it has to
 * show, hide or update later. Build makes two canvases: the HUD, whose contents hang below a strip
 * kept free for the banner, and a second one for the panels drawn over it. Widgets that belong to
 * a particular moment of the race are created inactive and wait for their pointer to be used.
 * Button clicks go to the manager, while the pedal talks to the vehicle input. BuildBars also sets
 * the manager's earnings meter, so that the meter and its slider start from the same tuning.
 */
#include "game/scenes/HudBuilder.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/mission/GameManager.h"
#include "game/scenes/MenuLook.h"
#include "game/scenes/ScreenCanvas.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;

namespace {
const Vec4 kButtonBlue{0.16f, 0.45f, 0.85f, 0.95f};
const Vec4 kButtonGrey{0.25f, 0.27f, 0.3f, 0.9f};
const Vec4 kPedalGreen{0.2f, 0.75f, 0.3f, 0.95f};
const Vec4 kBombRed{0.85f, 0.2f, 0.15f, 0.95f};
// An alpha of 0.85 keeps the race faintly visible behind a panel.
const Vec4 kPanelTint{0.05f, 0.06f, 0.08f, 0.85f};
// The ad networks' top banner (50 dp on a phone) takes this much of the reference canvas;
// the race's own top row stays beneath it, banner or not, so it never jumps mid-mission.
constexpr float kTopBannerStrip = 150.f;

// What a bar measures, written inside its left end over the fill.
void BarLabel(engine::Engine& engine, engine::Slider& bar, const std::string& caption) {
  // The text is a child of the bar and stretches with it, so a resized bar needs no change here;
  // the 14 units keep the caption off the left edge.
  engine::Text& label = engine::CreateText(engine, "label", bar.transform, UiLayout::Stretch(Vec2(14.f, 0.f), Vec2(0.f)),
                                           caption, 40.f, engine::TextAlignment::Left);
  label.color = Vec4(1.f, 1.f, 1.f, 0.95f);
}

// An empty object that fills its parent, so children anchored to a corner or edge still measure
// from the parent's own corners. Its use is to let one SetActive call switch a whole set of
// widgets.
engine::SceneObject& Group(engine::Engine& engine, const std::string& name, engine::Transform& parent) {
  return engine::CreateUiObject(engine, name, parent, UiLayout::Stretch()).gameObject;
}
}  // namespace

void HudBuilder::BuildTopBar(engine::Engine& engine, GameManager& manager, engine::Transform& hud) {
  // The caption keeps the middle and the coin counter the top right corner; long mission
  // numbers and coin counts shrink inside their own rectangles.
  manager.hud.levelNoTxt = &engine::CreateText(
      engine, "levelNoTxt", hud, UiLayout::Anchored({0.5f, 1.f}, {0.f, -90.f}, {480.f, 110.f}), "MISSION 1", 72.f);
  // The coin sits to the left of the number, and the number is left-aligned: digits start beside
  // the coin and a growing count extends away from it.
  menulook::Icon(engine, "coinIcon", hud, UiLayout::Anchored({1.f, 1.f}, {-262.f, -90.f}, {70.f, 70.f}), "coin",
                 menulook::kGold);
  manager.hud.cashTxt =
      &engine::CreateText(engine, "cashTxt", hud, UiLayout::Anchored({1.f, 1.f}, {-120.f, -90.f}, {200.f, 90.f}), "0",
                          56.f, engine::TextAlignment::Left);
}

// Nests two groups, otherBtns and controlBtns, inside allBtnPanel, so the manager can switch
// either set alone or everything together. The bomb button hangs directly on allBtnPanel and is
// therefore unaffected when only one of the inner groups is hidden.
void HudBuilder::BuildButtons(engine::Engine& engine, GameManager& manager, VehicleStandardInput& pedal,
                              engine::Transform& hud) {
  engine::SceneObject& all = Group(engine, "allBtnPanel", hud);
  manager.hud.allBtnPanel = &all;
  GameManager* m = &manager;

  auto& setting = engine::CreateButton(engine, "settingBtn", all.transform,
                                       UiLayout::Anchored({0.f, 1.f}, {110.f, -220.f}, {150.f, 150.f}), "", kButtonGrey);
  // With an empty caption the helper centres the gear and makes it larger than the icons of the
  // captioned buttons.
  menulook::IconAboveLabel(engine, setting, "gear", "");
  setting.onClick.AddListener(manager.Guarded([m] { m->OpenSettingPanel(); }));
  manager.hud.settingBtn = &setting.gameObject;

  // Takes exactly the same rectangle as the settings button, so it starts hidden. Whoever shows
  // one of the two has to hide the other, or they cover each other.
  auto& reset = engine::CreateButton(engine, "resetBtn", all.transform,
                                     UiLayout::Anchored({0.f, 1.f}, {110.f, -220.f}, {150.f, 150.f}), "RESET", kButtonGrey);
  reset.onClick.AddListener(manager.Guarded([m] { m->ResetCar(); }));
  reset.gameObject.SetActive(false);
  manager.hud.resetBtn = &reset.gameObject;

  engine::SceneObject& others = Group(engine, "otherBtns", all.transform);
  manager.hud.otherBtns = &others;
  // The button's own label stays empty because IconAboveLabel writes the caption as a separate,
  // smaller text under the icon.
  auto& garage = engine::CreateButton(engine, "garageBtn", others.transform,
                                      UiLayout::Anchored({1.f, 1.f}, {-110.f, -240.f}, {170.f, 150.f}), "", kButtonBlue);
  menulook::IconAboveLabel(engine, garage, "car", "GARAGE");
  garage.onClick.AddListener(manager.Guarded([m] { m->OpenCarGarage(); }));
  garage.gameObject.SetActive(false);
  manager.hud.garageBtn = &garage.gameObject;
  // Sits 170 units below the garage button; both are 150 tall, which leaves a gap of 20. Unlike
  // the garage button it starts visible within its group.
  auto& mode = engine::CreateButton(engine, "modeBtn", others.transform,
                                    UiLayout::Anchored({1.f, 1.f}, {-110.f, -410.f}, {170.f, 150.f}), "", kButtonBlue);
  menulook::IconAboveLabel(engine, mode, "home", "MODE");
  mode.onClick.AddListener(manager.Guarded([m] { m->OpenModeSelection(); }));
  // Under the meters and between the corner buttons, clear of the upgrade offer below.
  engine::CreateText(engine, "holdToDrive", others.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -390.f}, {680.f, 90.f}),
                     "HOLD THE PEDAL TO DRIVE", 52.f);

  engine::SceneObject& controls = Group(engine, "controlBtns", all.transform);
  manager.hud.controlBtns = &controls;
  auto& racePedal = engine::CreateButton(engine, "pedal", controls.transform,
                                         UiLayout::Anchored({0.5f, 0.f}, {0.f, 260.f}, {420.f, 300.f}), "HOLD", kPedalGreen);
  VehicleStandardInput* input = &pedal;
  // Press and release are listened to separately, instead of a click, because the car is driven
  // for as long as the pedal is held. Dropping the release listener would leave OnRaceUp uncalled.
  racePedal.onPress.AddListener(pedal.Guarded([input] { input->OnRaceDown(); }));
  racePedal.onRelease.AddListener(pedal.Guarded([input] { input->OnRaceUp(); }));
  // Keys are bound to the button itself, so keyboard and touch run through the same two listeners
  // and cannot drift apart.
  engine::Input::Of(engine).BindKey(engine::KeyCode::Space, racePedal);
  engine::Input::Of(engine).BindKey(engine::KeyCode::UpArrow, racePedal);
  engine::Input::Of(engine).BindKey(engine::KeyCode::R, reset);

  auto& bomb = engine::CreateButton(engine, "throughBombBtn", all.transform,
                                    UiLayout::Anchored({1.f, 0.f}, {-150.f, 300.f}, {200.f, 200.f}), "BOMB", kBombRed);
  // The button starts hidden and the manager reveals it through the stored pointer.
  bomb.onClick.AddListener(manager.Guarded([m] { m->ThroughBombFuncVideo(); }));
  bomb.gameObject.SetActive(false);
  manager.hud.throughBombBtn = &bomb.gameObject;
}

// Stacks the three bars under the mission caption, all hidden until the manager needs them. Their
// rows are 65 and 50 units apart and no bar is taller than 44, so they can all show together
// without overlapping.
void HudBuilder::BuildBars(engine::Engine& engine, GameManager& manager, engine::Transform& hud,
                           const SceneTuning& tuning) {
  auto& earnings = engine::CreateSlider(engine, "earningCalculate", hud,
                                        UiLayout::Anchored({0.5f, 1.f}, {0.f, -200.f}, {640.f, 44.f}), tuning.earningsMin,
                                        tuning.earningsMax, tuning.earningsStart, Vec4(0.1f, 0.1f, 0.1f, 0.8f),
                                        Vec4(0.98f, 0.8f, 0.15f, 1.f));
  BarLabel(engine, earnings, "CAR HEALTH");
  earnings.gameObject.SetActive(false);
  manager.hud.earningCalculate = &earnings;
  // The meter takes the same minimum, maximum and start as the slider above. Change both together,
  // otherwise the bar would open on a value the meter does not hold.
  manager.progress.earnings = EarningsMeter(tuning.earningsMin, tuning.earningsMax, tuning.earningsStart);
  // Progress is a fraction: 0 is an empty bar and 1 a full one, for the player and the rival
  // alike, so the two can be compared at a glance.
  auto& player = engine::CreateSlider(engine, "playerProgression", hud,
                                      UiLayout::Anchored({0.5f, 1.f}, {0.f, -265.f}, {640.f, 40.f}), 0.f, 1.f, 0.f);
  BarLabel(engine, player, "YOU");
  player.gameObject.SetActive(false);
  manager.hud.playerProgression = &player;
  auto& rival = engine::CreateSlider(engine, "rivalProgression", hud,
                                     UiLayout::Anchored({0.5f, 1.f}, {0.f, -315.f}, {640.f, 40.f}), 0.f, 1.f, 0.f,
                                     Vec4(0.15f, 0.15f, 0.15f, 0.8f), Vec4(0.9f, 0.2f, 0.2f, 1.f));
  BarLabel(engine, rival, "RIVAL");
  rival.gameObject.SetActive(false);
  manager.hud.rivalProgression = &rival;
}

// Makes a full-screen tinted panel with a title near its top and returns it hidden, so building
// panels never flashes them on screen. The title child is named "title", and BuildPanels looks it
// up by that name.
engine::SceneObject& HudBuilder::Panel(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                                       const std::string& title, bool closable) {
  engine::SceneObject& panel = engine::CreateImage(engine, name, parent, UiLayout::Stretch(), kPanelTint).gameObject;
  engine::CreateText(engine, "title", panel.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -260.f}, {900.f, 120.f}),
                     title, 80.f);
  panel.SetActive(false);
  if (!closable) return panel;
  // Until each screen has its own behaviour, a close button keeps window play unblocked.
  engine::SceneObject* self = &panel;
  auto& close = engine::CreateButton(engine, "closeBtn", panel.transform,
                                     UiLayout::Anchored({0.5f, 0.f}, {0.f, 300.f}, {360.f, 140.f}), "CLOSE", kButtonGrey);
  close.onClick.AddListener([self] { self->SetActive(false); });
  return panel;
}

void HudBuilder::BuildPanels(engine::Engine& engine, GameManager& manager) {
  // The second canvas gets 10 where the HUD gets 0, which places the panels in front of the race's
  // widgets.
  engine::SceneObject& screens = CreateScreenCanvas(engine, "Screens", 10);
  engine::Transform& root = screens.transform;
  // The race's caption and meters stay up at the top behind these translucent panels, so
  // both speak from lower down: above the middle, clear of the upgrade offer that may show
  // beneath the banner.
  auto titleAboveMiddle = [](engine::SceneObject& panel) {
    auto& title = engine::RectTransform::Ensure(panel.transform.Find("title")->Owner());
    // Anchor and offset have to change together. Panel set -260 from the top edge; kept with a
    // centre anchor, that same offset would put the title below the middle instead of 420 units
    // above it.
    title.SetAnchor(Vec2(0.5f, 0.5f));
    title.SetAnchoredPosition(Vec2(0.f, 420.f));
  };
  // The wreck's panel needs no close button: the failure screen follows it by itself.
  manager.hud.gameFailScreen = &Panel(engine, root, "gameFailScreen", "WRECKED", false);
  titleAboveMiddle(*manager.hud.gameFailScreen);

  engine::SceneObject& banner = Panel(engine, root, "BossFight", "BONUS MISSION", false);
  titleAboveMiddle(banner);
  engine::CreateText(engine, "bossFightInfo", banner.transform, UiLayout::Anchored({0.5f, 0.5f}, {0.f, 250.f}, {900.f, 200.f}),
                     "BEAT THE RIVAL TO THE FINISH", 56.f);
  GameManager* m = &manager;
  // The banner's only way out: it has no close button, so the race button must lead to
  // HideBossFight.
  auto& go = engine::CreateButton(engine, "bossFightBtn", banner.transform,
                                  UiLayout::Anchored({0.5f, 0.5f}, {0.f, 60.f}, {420.f, 160.f}), "RACE!", kPedalGreen);
  go.onClick.AddListener(manager.Guarded([m] { m->HideBossFight(); }));
  manager.hud.BossFight = &banner;
}

// The canvas comes first because the three HUD steps hang their widgets on its inset child.
// Offsets from the top are measured below the banner strip: the caption at -90 ends up 150 + 90 =
// 240 units under the canvas's top edge. The panels skip that inset and cover the whole screen.
void HudBuilder::Build(engine::Engine& engine, GameManager& manager, VehicleStandardInput& pedal,
                       const SceneTuning& tuning) {
  engine::SceneObject& canvas = CreateScreenCanvas(engine, "HUD", 0);
  engine::Transform& hud =
      engine::CreateUiObject(engine, "belowTopBanner", canvas.transform, UiLayout::Stretch(Vec2(0.f), Vec2(0.f, kTopBannerStrip)))
          .gameObject.transform;
  BuildTopBar(engine, manager, hud);
  BuildBars(engine, manager, hud, tuning);
  BuildButtons(engine, manager, pedal, hud);
  BuildPanels(engine, manager);
}

}  // namespace game
