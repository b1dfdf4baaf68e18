/*
 * Builds the mode and settings panels under a canvas and connects their buttons to the components
 * that do the work. A panel is made first, then its component, then the widgets, because the
 * button actions and the component's pointers need both to exist. Actions hold plain pointers to
 * ModeSelection, Setting or CurrencyManager and pass through that component's Guarded, which ties
 * them to its lifetime. Each finished panel is stored in manager.hud. BuildSettingPanel also puts
 * together the two switch rows and the rewarded-video counter.
 */
#include "game/scenes/ModeSettingsBuilder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CurrencyManager.h"
#include "game/menus/ModeSelection.h"
#include "game/menus/RamManager.h"
#include "game/menus/Setting.h"
#include "game/mission/GameManager.h"
#include "game/scenes/MenuLook.h"

namespace game {

using engine::UiLayout;
using engine::Vec4;
using namespace menulook;

namespace {
struct Mode {
  const char* name;
  const char* label;
  Vec4 colour;
};
// Order matters: a row's index is what its button passes to SelectMode and also its place in
// ModeBtns, so CITY is 1 in both. The loop in BuildModePanel runs to a literal 3, so a new row
// here also needs that bound raised and room on the panel.
const Mode kModes[] = {{"forestBtn", "FOREST", {0.2f, 0.55f, 0.28f, 1.f}},
                       {"cityBtn", "CITY", {0.3f, 0.38f, 0.55f, 1.f}},
                       {"desertBtn", "DESERT", {0.78f, 0.6f, 0.3f, 1.f}}};
}  // namespace

void ModeSettingsBuilder::BuildModePanel(engine::Engine& engine, GameManager& manager, engine::Transform& canvas) {
  engine::SceneObject& panel = Screen(engine, canvas, "modePanel", "MODE");
  auto& modes = panel.AddComponent<ModeSelection>();
  modes.Manager = &manager;
  modes.cashTxt = &CoinCounter(engine, panel.transform, "cashTxt");
  Label(engine, "modeHint", panel.transform, At(0.f, 560.f, 900.f, 70.f), "PICK THE SCENERY", 48.f, kDim);
  ModeSelection* m = &modes;
  for (int i = 0; i < 3; ++i) {
    const Mode& mode = kModes[i];
    // The centres fall at 340, 40 and -260; with buttons 230 high that leaves 70 between
    // neighbours. The index is captured by value, since the loop variable is gone by the time the
    // button is pressed.
    engine::Button& button = Button(engine, mode.name, panel.transform, At(0.f, 340.f - 300.f * static_cast<float>(i), 760.f, 230.f),
                                    "", mode.colour, modes.Guarded([m, i] { m->SelectMode(i); }));
    // The mark is the button's first child, so it is built before the label.
    engine::Image& mark = Icon(engine, "mark", button.transform, UiLayout::Anchored({1.f, 0.5f}, {-90.f, 0.f}, {100.f, 100.f}),
                               "check", Vec4(1.f));
    // Starts hidden because nothing here knows which mode is selected.
    mark.gameObject.SetActive(false);
    Label(engine, "Text", button.transform, UiLayout::Stretch(), mode.label, 72.f, LabelColourOn(mode.colour));
    modes.ModeBtns.push_back(&button.gameObject);
  }
  Button(engine, "modeBackBtn", panel.transform, At(0.f, -700.f, 380.f, 130.f), "BACK", kGrey,
         modes.Guarded([m] { m->BackFunc(); }), 52.f);
  manager.hud.modePanel = &panel;
}

// Adds one row, chosen by `sound`: the sound row sits at 480 and the vibration row at 280, so
// cards 170 high leave 30 between them.
void ModeSettingsBuilder::BuildSwitchRow(engine::Engine& engine, Setting& settings, engine::Transform& panel, bool sound) {
  const float y = sound ? 480.f : 280.f;
  Card(engine, sound ? "soundRow" : "vibrationRow", panel, At(0.f, y, 860.f, 170.f));
  Icon(engine, sound ? "soundIcon" : "vibrationIcon", panel, At(-340.f, y, 80.f, 80.f), sound ? "play" : "heart", kGold);
  Label(engine, sound ? "soundLabel" : "vibrationLabel", panel, At(-60.f, y, 420.f, 90.f), sound ? "SOUND" : "VIBRATION",
        60.f, Vec4(1.f), engine::TextAlignment::Left);
  Setting* s = &settings;
  engine::Button& toggle = Button(engine, sound ? "soundBtn" : "vibrationBtn", panel, At(300.f, y, 180.f, 120.f), "",
                                  Vec4(0.1f, 0.11f, 0.15f, 1.f),
                                  settings.Guarded([s, sound] { sound ? s->SetSound() : s->SetVibration(); }));
  // The conditional below yields a reference to one of two fields, so a single assignment fills
  // soundStat or vibrationStat with this row's image.
  engine::Image& look = Icon(engine, sound ? "soundStat" : "vibrationStat", toggle.transform, At(0.f, 0.f, 90.f, 90.f), "check",
                             Vec4(1.f));
  (sound ? settings.soundStat : settings.vibrationStat) = &look;
}

void ModeSettingsBuilder::BuildTestCounter(engine::Engine& engine, engine::Transform& panel, engine::Transform& canvas) {
  Card(engine, "testAdsCard", panel, At(0.f, -170.f, 860.f, 390.f));
  Label(engine, "testAdsTitle", panel, At(0.f, -40.f, 800.f, 70.f), "REWARDED VIDEO TEST", 46.f, kDim);
  Icon(engine, "totalEarningIcon", panel, At(-110.f, -130.f, 70.f, 70.f), "star", kGold);
  engine::Text& total = Label(engine, "CurrencyText", panel, At(50.f, -130.f, 240.f, 90.f), "0", 72.f, kGold,
                              engine::TextAlignment::Left);
  // Kept on the canvas, not the hidden panel: a reward earned meanwhile still counts.
  auto& counter = engine::CreateUiObject(engine, "CurrencyManager", canvas).gameObject.AddComponent<CurrencyManager>();
  counter.CurrencyText = &total;
  CurrencyManager* c = &counter;
  // Two buttons 400 wide at -215 and 215 leave 30 between them and end at 415 on each side, just
  // inside the 860-wide card.
  engine::Button& max = Button(engine, "testMaxBtn", panel, At(-215.f, -270.f, 400.f, 130.f), "TEST MAX", kBlue,
                               counter.Guarded([c] { c->TestRewardedCallMAX(); }), 40.f);
  IconOnButton(engine, max, "video", Vec4(1.f));
  engine::Button& admob = Button(engine, "testAdmobBtn", panel, At(215.f, -270.f, 400.f, 130.f), "TEST ADMOB", kBlue,
                                 counter.Guarded([c] { c->TestRewardedCallAdmob(); }), 40.f);
  IconOnButton(engine, admob, "video", Vec4(1.f));
}

// The memory action is stored as a callback that keeps a reference to `engine`, so the engine must
// outlive the Setting component.
Setting& ModeSettingsBuilder::BuildSettingPanel(engine::Engine& engine, GameManager& manager, engine::Transform& canvas) {
  engine::SceneObject& panel = Screen(engine, canvas, "settingPanel", "SETTINGS");
  auto& settings = panel.AddComponent<Setting>();
  settings.on = IconSprite("on", "check");
  settings.off = IconSprite("off", "cross");
  BuildSwitchRow(engine, settings, panel.transform, true);
  BuildSwitchRow(engine, settings, panel.transform, false);
  BuildTestCounter(engine, panel.transform, canvas);
  Setting* s = &settings;
  // The memory panel is one of the run-wide panels built with the splash.
  settings.openMemoryPanel = [&engine] { RamManager::ShowPanel(engine); };
  engine::Button& memory = Button(engine, "memoryBtn", panel.transform, At(0.f, -480.f, 500.f, 120.f), "MEMORY", kGrey,
                                  settings.Guarded([s] { s->OpenMemoryPanel(); }), 46.f);
  IconOnButton(engine, memory, "gear", Vec4(1.f));
  Button(engine, "saveSettingsBtn", panel.transform, At(-210.f, -680.f, 380.f, 140.f), "SAVE", kGreen,
         settings.Guarded([s] { s->SaveSettings(); }), 56.f);
  Button(engine, "closeSettingsBtn", panel.transform, At(210.f, -680.f, 380.f, 140.f), "CLOSE", kGrey,
         settings.Guarded([s] { s->CloseSettings(); }), 56.f);
  manager.hud.settingPanel = &panel;
  return settings;
}

}  // namespace game
