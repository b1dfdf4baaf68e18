/*
 * Assembles the upgrade offer as one hidden card that carries the Upgrades component, with three
 * buttons side by side in it. Each button's parts are stored in that component, which is how the
 * running game reaches the texts, bars and badges built here. A single number from 0 to 2 ties it
 * together: it picks the row of kKinds, the column, the array slot, the named text and bar fields
 * and the argument of StartUpgrade, so the order must be the same in all of them.
 */
#include "game/scenes/UpgradesBuilder.h"

#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Upgrades.h"
#include "game/mission/GameManager.h"
#include "game/scenes/MenuLook.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;
using namespace menulook;

namespace {
// The quarter marks use this colour too, so they look like cuts through the bar down to the
// button.
const Vec4 kNormal{0.18f, 0.24f, 0.38f, 1.f};
const Vec4 kFull{0.14f, 0.42f, 0.22f, 1.f};
// The distance from one column's centre to the next; a button is 24 narrower, which leaves the gap
// between neighbours.
constexpr float kColumn = 330.f;
constexpr float kBarWidth = 240.f;

// The name becomes the prefix of the object names, such as "engineUpgradeBtn", while the label is
// the text the player reads.
struct Kind {
  const char* name;
  const char* label;
  const char* icon;
};
const Kind kKinds[] = {{"engine", "ENGINE", "gear"}, {"handling", "HANDLING", "arrow"}, {"brake", "BRAKES", "pause"}};

// All badges of a button get the same spot at its foot, so just one should be active at a time.
// The object is returned, not the image, because callers switch the whole badge on and off.
engine::SceneObject& Badge(engine::Engine& engine, const std::string& name, engine::Transform& parent, const char* icon,
                           const Vec4& iconColour, const std::string& text, const Vec4& textColour) {
  engine::SceneObject& badge = engine::CreateImage(engine, name, parent, UiLayout::Anchored({0.5f, 0.f}, {0.f, 50.f}, {250.f, 70.f}),
                                                   Vec4(0.f, 0.f, 0.f, 0.35f))
                                   .gameObject;
  badge.GetComponent<engine::Image>()->sprite = RoundedSprite("badge", 0.5f);
  // The button lies beneath the badge, so the badge's background must not catch the press meant
  // for it.
  badge.GetComponent<engine::Image>()->raycastTarget = false;
  Icon(engine, "badgeIcon", badge.transform, At(-70.f, 0.f, 50.f, 50.f), icon, iconColour);
  Label(engine, "badgeText", badge.transform, At(30.f, 0.f, 150.f, 60.f), text, 40.f, textColour);
  return badge;
}
}  // namespace

void UpgradesBuilder::BuildKind(engine::Engine& engine, Upgrades& screen, engine::Transform& panel, int kind) {
  const Kind& k = kKinds[kind];
  const auto i = static_cast<std::size_t>(kind);
  Upgrades* s = &screen;
  // Kinds 0, 1 and 2 land at x -330, 0 and 330. With buttons 306 wide the row spans 966 of the
  // panel's 1030. The click captures its values by copy, since the parameters are gone when the
  // button is pressed; the component it points to sits on the panel above the button.
  engine::Button& button = Button(engine, std::string(k.name) + "UpgradeBtn", panel,
                                  At(kColumn * static_cast<float>(kind - 1), -30.f, kColumn - 24.f, 320.f), "", kNormal,
                                  screen.Guarded([s, kind] { s->StartUpgrade(kind); }));
  screen.btnImg[i] = button.gameObject.GetComponent<engine::Image>();
  engine::Transform& b = button.transform;
  Icon(engine, "kindIcon", b, UiLayout::Anchored({0.5f, 1.f}, {0.f, -50.f}, {64.f, 64.f}), k.icon, Vec4(1.f));
  Label(engine, "kindName", b, UiLayout::Anchored({0.5f, 1.f}, {0.f, -112.f}, {290.f, 50.f}), k.label, 38.f);
  engine::Text& level = Label(engine, std::string(k.name) + "UpgradeTxt", b,
                              UiLayout::Anchored({0.5f, 1.f}, {0.f, -162.f}, {200.f, 50.f}), "0/4", 42.f, kGold);
  engine::Image& track = engine::CreateImage(engine, "barTrack", b, UiLayout::Anchored({0.5f, 1.f}, {0.f, -208.f}, {kBarWidth, 22.f}),
                                             Vec4(0.08f, 0.09f, 0.12f, 1.f));
  track.raycastTarget = false;
  // As a child of the track with an inset of 3, the fill is 234 wide inside the track's 240.
  engine::Image& fill = engine::CreateImage(engine, std::string(k.name) + "UpgradedBarFill", track.transform,
                                            UiLayout::Stretch(Vec2(3.f), Vec2(3.f)), kGold);
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0.f);
  fill.raycastTarget = false;
  // Quarter marks: each step fills one section.
  for (int q = 1; q < Upgrades::kTopLevel; ++q) {
    // Positions count from the track's centre: with four levels the marks fall at -60, 0 and 60. A
    // fill of one quarter ends at -58.5, which is still within the first mark's 4 units, so the
    // small inset does not show.
    const float x = kBarWidth * (static_cast<float>(q) / Upgrades::kTopLevel - 0.5f);
    engine::CreateImage(engine, "quarter" + std::to_string(q), track.transform, At(x, 0.f, 4.f, 22.f), kNormal).raycastTarget = false;
  }
  (kind == 0 ? screen.engineUpgradeTxt : kind == 1 ? screen.handlingUpgradeTxt : screen.brakeUpgradeTxt) = &level;
  (kind == 0 ? screen.EngineUpgradedBarFill : kind == 1 ? screen.HandlingUpgradedBarFill : screen.BrakeUpgradedBarFill) = &fill;

  // The free video badge is the one left visible at first; the other two start hidden because they
  // share its place.
  screen.freeVideo[i] = &Badge(engine, "freeVideo", b, "video", Vec4(1.f), "FREE", Vec4(1.f));
  screen.coinPack[i] = &Badge(engine, "coinPack", b, "coin", kGold, std::to_string(Upgrades::kStepPrice), kGold);
  screen.coinPack[i]->SetActive(false);
  screen.fullUpgraded[i] = &Badge(engine, "fullUpgraded", b, "check", kGreen, "MAX", kGreen);
  screen.fullUpgraded[i]->SetActive(false);
}

Upgrades& UpgradesBuilder::Build(engine::Engine& engine, GameManager& manager, engine::Transform& canvas) {
  // Between the car (upper half) and the pedal (bottom): neither is covered.
  engine::Image& panel = Card(engine, "upgradePanel", canvas, At(0.f, -300.f, 1030.f, 470.f), Vec4(0.04f, 0.05f, 0.08f, 0.85f));
  panel.gameObject.SetActive(false);
  // The component has to exist before BuildKind runs, which stores each button's parts in it and
  // asks it to wrap the click.
  auto& screen = panel.gameObject.AddComponent<Upgrades>();
  screen.Manager = &manager;
  screen.normalColor = kNormal;
  screen.fullUpgradeColor = kFull;
  screen.upgradeClick = engine::ClipLibrary::Of(engine).Get("upgrade");
  Label(engine, "title", panel.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -42.f}, {600.f, 60.f}), "UPGRADES", 48.f);
  // The count must match the rows of kKinds, which BuildKind indexes without a check.
  for (int kind = 0; kind < 3; ++kind) BuildKind(engine, screen, panel.transform, kind);
  manager.hud.upgradePanel = &panel.gameObject;
  return screen;
}

}  // namespace game
