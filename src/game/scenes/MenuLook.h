#pragma once
// The look the garage, upgrade, mode and settings screens share with the result screens:
// a dark full-screen tint, a big title, the coin counter in the top-right corner, rounded
// green, grey and blue buttons and the drawn icons. Builders take their pieces from here
// so every menu reads as one game.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Engine;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game::menulook {

inline const engine::Vec4 kScreenTint{0.04f, 0.05f, 0.08f, 0.92f};
/// The result screens' tint, opaque: a menu hides the race buttons and the offer behind it.
inline const engine::Vec4 kMenuTint{0.05f, 0.06f, 0.09f, 1.f};
inline const engine::Vec4 kCardBack{0.16f, 0.17f, 0.22f, 1.f};
inline const engine::Vec4 kGold{0.98f, 0.8f, 0.15f, 1.f};
inline const engine::Vec4 kGreen{0.2f, 0.75f, 0.3f, 0.95f};
inline const engine::Vec4 kGrey{0.25f, 0.27f, 0.3f, 0.9f};
inline const engine::Vec4 kBlue{0.16f, 0.45f, 0.85f, 0.95f};
inline const engine::Vec4 kDim{0.55f, 0.57f, 0.62f, 1.f};

/// The colour of a label that reads well on a button of `colour`.
engine::Vec4 LabelColourOn(const engine::Vec4& colour);
/// A sprite drawn as the icon `icon`.
engine::Sprite IconSprite(const std::string& name, const std::string& icon);
/// A rounded-rectangle sprite.
engine::Sprite RoundedSprite(const std::string& name, float cornerRadius);

/// A hidden full-screen panel with the dark tint and `title` at the top.
engine::SceneObject& Screen(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                            const std::string& title);
/// A coin icon with the count beside it at the right of the title; returns the count's text.
engine::Text& CoinCounter(engine::Engine& engine, engine::Transform& parent, const std::string& textName);
/// An image showing icon `icon`, kept square inside `layout`.
engine::Image& Icon(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                    const engine::UiLayout& layout, const std::string& icon, const engine::Vec4& colour);
/// A rounded card background.
engine::Image& Card(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                    const engine::UiLayout& layout, const engine::Vec4& colour = kCardBack);
/// A button that runs `action` while `owner` lives.
engine::Button& Button(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                       const engine::UiLayout& layout, const std::string& label, const engine::Vec4& colour,
                       std::function<void()> action, float fontSize = 52.f);
/// `icon` at the left of a button's label, with the label moved right to make room.
void IconOnButton(engine::Engine& engine, engine::Button& button, const std::string& icon, const engine::Vec4& colour);
/// `icon` in the upper part of a label-less button with `caption` small below it (the
/// icon alone fills the button when the caption is empty).
void IconAboveLabel(engine::Engine& engine, engine::Button& button, const std::string& icon, const std::string& caption);
/// A label.
engine::Text& Label(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                    const engine::UiLayout& layout, const std::string& text, float fontSize,
                    const engine::Vec4& colour = engine::Vec4(1.f),
                    engine::TextAlignment alignment = engine::TextAlignment::Center);
/// Pinned to the middle of the parent at `position`.
engine::UiLayout At(float x, float y, float width, float height);

}  // namespace game::menulook
