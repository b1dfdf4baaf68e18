/*
 * Builds one fixed screen from the widget factory, then fills the rest of an element budget with
 * coin images. The running count `made` steers it: the bar, texts, icon, card and pedal are made
 * for any positive budget, while the button row and the strip stop once the count reaches it. The
 * count is kept by hand, so whoever adds an element must raise it too.
 */
#include "engine/ui/UiShowcase.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

void BuildUiShowcase(Engine& engine, int widgets) {
  if (widgets <= 0) return;
  SceneObject& hud = CreateCanvas(engine, "ShowcaseHud");
  // The canvas counts as the first element. With the default 40 the count goes 1, 4, 8, then 20
  // after six buttons and 22 after the pedal, which leaves 18 strip coins.
  int made = 1;
  const auto budget = [&] { return made < widgets; };
  CreateSlider(engine, "levelBar", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -110.f}, {700.f, 44.f}), 0.f,
               1.f, 0.62f);
  made += 3;  // the bar, its background and its fill
  CreateText(engine, "levelNoTxt", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -190.f}, {600.f, 90.f}),
             "LEVEL 12", 64.f);
  auto& coins = CreateImage(engine, "coinIcon", hud.transform,
                            UiLayout::Anchored({1.f, 1.f}, {-300.f, -90.f}, {80.f, 80.f}), Vec4(1.f, 0.8f, 0.15f, 1.f));
  coins.sprite = Sprite{"coin", SpriteShape::Icon, 0.f, "coin"};
  CreateText(engine, "coinsTxt", hud.transform, UiLayout::Anchored({1.f, 1.f}, {-150.f, -90.f}, {200.f, 80.f}), "1250",
             56.f, TextAlignment::Left);
  auto& card = CreateImage(engine, "unlockFill", hud.transform,
                           UiLayout::Anchored({0.f, 1.f}, {140.f, -140.f}, {160.f, 160.f}), Vec4(0.3f, 0.8f, 1.f, 1.f));
  card.sprite = Sprite{"disc", SpriteShape::Circle, 0.f, ""};
  card.type = ImageType::Filled;
  card.fillMethod = FillMethod::Radial360;
  card.SetFillAmount(0.7f);
  made += 4;
  const std::string_view icons[] = {"car", "gear", "lock", "video", "star", "play"};
  // The budget is checked before a button's two elements are added, so a budget of 9 still gets
  // one whole button and the count goes from 8 to 10.
  for (int i = 0; i < 6 && budget(); ++i) {
    auto& button = CreateButton(engine, "btn" + std::to_string(i), hud.transform,
                                UiLayout::Anchored({0.f, 0.f}, {120.f + 168.f * i, 330.f}, {150.f, 150.f}), "",
                                Vec4(0.15f, 0.2f, 0.3f, 0.85f));
    if (auto* face = button.gameObject.GetComponent<Image>()) {
      face->sprite = Sprite{"panel", SpriteShape::RoundedRectangle, 0.2f, ""};
    }
    auto& icon = CreateImage(engine, "icon", button.transform, UiLayout::Stretch({30.f, 30.f}, {-30.f, -30.f}));
    icon.sprite = Sprite{std::string(icons[i]), SpriteShape::Icon, 0.f, std::string(icons[i])};
    // Raycast passes over the icon, so a tap on it hits a graphic behind it.
    icon.raycastTarget = false;
    made += 2;
  }
  auto& pedal = CreateButton(engine, "pedalBtn", hud.transform,
                             UiLayout::Anchored({0.5f, 0.f}, {0.f, 140.f}, {520.f, 130.f}), "HOLD TO DRIVE",
                             Vec4(0.2f, 0.75f, 0.3f, 0.95f));
  if (auto* face = pedal.gameObject.GetComponent<Image>()) face->sprite = Sprite{"pill", SpriteShape::RoundedRectangle, 0.5f, ""};
  made += 2;
  // Rows hold 18 coins, 56 units apart: coin 17 sits at x 1012, and coin 18 starts the next row at
  // x 60, y -356.
  for (int i = 0; budget(); ++i) {
    auto& dot = CreateImage(engine, "stripCoin", hud.transform,
                            UiLayout::Anchored({0.f, 1.f}, {60.f + 56.f * (i % 18), -300.f - 56.f * (i / 18)}, {44.f, 44.f}),
                            Vec4(1.f, 0.8f, 0.15f, 0.9f));
    dot.sprite = Sprite{"coin", SpriteShape::Icon, 0.f, "coin"};
    ++made;
  }
}

}  // namespace engine
