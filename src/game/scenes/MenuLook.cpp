/*
 * Shared look for the menu screens: sprites, icons, cards, labels and buttons built on the
 * engine's UI factory functions, with sizes and colours derived from the widget they decorate.
 * Screen and CoinCounter are assembled from the smaller helpers. The two icon functions work on a
 * finished button, reading its size to place the icon and the text.
 */
#include "game/scenes/MenuLook.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::menulook {

using engine::UiLayout;
using engine::Vec4;

engine::UiLayout At(float x, float y, float width, float height) {
  return UiLayout::Anchored({0.5f, 0.5f}, {x, y}, {width, height});
}

// Weighs the channels by how bright they look and ignores alpha. The green {0.2, 0.75, 0.3} gives
// about 0.54 and gets dark letters; the blue {0.16, 0.45, 0.85} gives about 0.41, just under the
// limit, and gets light ones. A slightly brighter blue would flip its label.
Vec4 LabelColourOn(const Vec4& colour) {
  // Dark letters on the bright greens and sands, light ones on the greys and blues.
  const float luminance = 0.3f * colour.x + 0.59f * colour.y + 0.11f * colour.z;
  return luminance > 0.42f ? Vec4(0.1f, 0.1f, 0.1f, 1.f) : Vec4(0.95f, 0.96f, 0.98f, 1.f);
}

engine::Sprite IconSprite(const std::string& name, const std::string& icon) {
  engine::Sprite sprite;
  sprite.name = name;
  sprite.shape = engine::SpriteShape::Icon;
  sprite.icon = icon;
  return sprite;
}

engine::Sprite RoundedSprite(const std::string& name, float cornerRadius) {
  engine::Sprite sprite;
  sprite.name = name;
  sprite.shape = engine::SpriteShape::RoundedRectangle;
  sprite.cornerRadius = cornerRadius;
  return sprite;
}

engine::SceneObject& Screen(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                            const std::string& title) {
  engine::SceneObject& screen = engine::CreateImage(engine, name, parent, UiLayout::Stretch(), kMenuTint).gameObject;
  // Hidden before any behaviour is added: each screen's refresh runs when it is shown.
  screen.SetActive(false);
  Label(engine, "title", screen.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -200.f}, {700.f, 120.f}), title, 84.f);
  return screen;
}

// Returns the number's text so the caller can keep it and update the count; the coin beside it
// never changes.
engine::Text& CoinCounter(engine::Engine& engine, engine::Transform& parent, const std::string& textName) {
  // On the title's row: the strip above it stays free for the banner a menu may show.
  Icon(engine, "coinIcon", parent, UiLayout::Anchored({1.f, 1.f}, {-290.f, -200.f}, {64.f, 64.f}), "coin", kGold);
  return Label(engine, textName, parent, UiLayout::Anchored({1.f, 1.f}, {-140.f, -200.f}, {210.f, 90.f}), "0", 52.f,
               Vec4(1.f), engine::TextAlignment::Left);
}

engine::Image& Icon(engine::Engine& engine, const std::string& name, engine::Transform& parent, const UiLayout& layout,
                    const std::string& icon, const Vec4& colour) {
  engine::Image& image = engine::CreateImage(engine, name, parent, layout, colour);
  image.sprite = IconSprite(name, icon);
  image.preserveAspect = true;
  // The icon must not catch touches, or a tap on it would miss the button underneath.
  image.raycastTarget = false;
  return image;
}

engine::Image& Card(engine::Engine& engine, const std::string& name, engine::Transform& parent, const UiLayout& layout,
                    const Vec4& colour) {
  engine::Image& image = engine::CreateImage(engine, name, parent, layout, colour);
  image.sprite = RoundedSprite("card", 0.08f);
  return image;
}

engine::Button& Button(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                       const UiLayout& layout, const std::string& label, const Vec4& colour,
                       std::function<void()> action, float fontSize) {
  engine::Button& button = engine::CreateButton(engine, name, parent, layout, label, colour);
  // The label is a child named "Text". Both lookups are checked, so a button without one still
  // gets its action below.
  if (auto* text = button.gameObject.transform.Find("Text")) {
    if (auto* t = text->Owner().GetComponent<engine::Text>()) {
      t->fontSize = fontSize;
      t->color = LabelColourOn(colour);
    }
  }
  button.onClick.AddListener(std::move(action));
  return button;
}

// Places the icon at the left end and moves the label clear of it. On a button 150 tall the icon
// is 90 wide and centred 75 from the left, so it ends at 120, which is 0.8 of the height and where
// the label's area begins.
void IconOnButton(engine::Engine& engine, engine::Button& button, const std::string& icon, const Vec4& colour) {
  auto* rect = button.gameObject.GetComponent<engine::RectTransform>();
  const float height = rect ? rect->sizeDelta.y : 100.f;
  const float side = height * 0.6f;
  Icon(engine, icon + "Icon", button.transform, UiLayout::Anchored({0.f, 0.5f}, {height * 0.5f, 0.f}, {side, side}),
       icon, colour);
  if (auto* text = button.gameObject.transform.Find("Text")) {
    if (auto* label = text->Owner().GetComponent<engine::RectTransform>()) {
      UiLayout::Stretch({height * 0.8f, 0.f}, {0.f, 0.f}).ApplyTo(*label);
    }
  }
}

void IconAboveLabel(engine::Engine& engine, engine::Button& button, const std::string& icon, const std::string& caption) {
  auto* rect = button.gameObject.GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rect ? rect->sizeDelta : engine::Vec2(150.f);
  // The icon and caption follow the button's background, so the button must already carry its
  // Image with the final colour.
  const engine::Vec4 colour = LabelColourOn(button.gameObject.GetComponent<engine::Image>()->color);
  if (caption.empty()) {
    Icon(engine, icon + "Icon", button.transform, At(0.f, 0.f, size.y * 0.55f, size.y * 0.55f), icon, colour);
    return;
  }
  // On a 170 x 150 button the icon is 72 units square and raised 21 above the centre, while the
  // caption gets a 158 x 39 box near the bottom edge with 33 unit letters. Sizes follow the
  // height, so a taller button keeps the same proportions.
  Icon(engine, icon + "Icon", button.transform, At(0.f, size.y * 0.14f, size.y * 0.48f, size.y * 0.48f), icon, colour);
  Label(engine, "Text", button.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, size.y * 0.18f}, {size.x - 12.f, size.y * 0.26f}),
        caption, size.y * 0.22f, colour);
}

engine::Text& Label(engine::Engine& engine, const std::string& name, engine::Transform& parent, const UiLayout& layout,
                    const std::string& text, float fontSize, const Vec4& colour, engine::TextAlignment alignment) {
  engine::Text& label = engine::CreateText(engine, name, parent, layout, text, fontSize, alignment);
  label.color = colour;
  return label;
}

}  // namespace game::menulook
