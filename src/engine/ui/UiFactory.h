#pragma once
// Building blocks for scene builders: a canvas, plain rectangles, images, texts, buttons,
// sliders and scrollbars, each on its own named object (the name is how scripts and tests
// find it) with its layout set in one go.
//
//   SceneObject& hud = CreateCanvas(engine, "HUD");
//   Button& garage = CreateButton(engine, "garageBtn", hud.transform,
//                                 UiLayout::Anchored({1, 1}, {-120, -120}, {180, 180}), "GARAGE");
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace engine {

class Button;
class Engine;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;

/// Anchors, pivot, anchored position and size of a new element, in canvas units.
struct UiLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0.f, 0.f};
  Vec2 size{100.f, 100.f};

  /// Pinned to one point of the parent (0..1 on each axis) at an offset.
  static UiLayout Anchored(const Vec2& anchor, const Vec2& position, const Vec2& size,
                           const Vec2& pivot = {0.5f, 0.5f});
  /// Filling the parent, less an inset at the lower-left and upper-right.
  static UiLayout Stretch(const Vec2& insetMin = Vec2(0.f), const Vec2& insetMax = Vec2(0.f));
  void ApplyTo(RectTransform& rect) const;
};

/// A root canvas for the reference portrait resolution.
SceneObject& CreateCanvas(Engine& engine, std::string name, int sortingOrder = 0);
/// An empty element (a panel, a group to show and hide).
RectTransform& CreateUiObject(Engine& engine, std::string name, Transform& parent, const UiLayout& layout = {});
Image& CreateImage(Engine& engine, std::string name, Transform& parent, const UiLayout& layout,
                   const Vec4& color = Vec4(1.f));
Text& CreateText(Engine& engine, std::string name, Transform& parent, const UiLayout& layout, std::string text,
                 float fontSize = 48.f, TextAlignment alignment = TextAlignment::Center);
/// A button drawn by an image on its own object, with a "Text" child for `label` when given.
Button& CreateButton(Engine& engine, std::string name, Transform& parent, const UiLayout& layout,
                     std::string label = {}, const Vec4& color = Vec4(1.f));
/// A bar with "Background" and "Fill" images; not interactable, as the race screen's bars are.
Slider& CreateSlider(Engine& engine, std::string name, Transform& parent, const UiLayout& layout, float minValue,
                     float maxValue, float value, const Vec4& background = {0.15f, 0.15f, 0.15f, 0.8f},
                     const Vec4& fill = {0.3f, 0.85f, 0.3f, 1.f});
/// A track image with a "Handle" image child.
Scrollbar& CreateScrollbar(Engine& engine, std::string name, Transform& parent, const UiLayout& layout,
                           ScrollbarDirection direction = ScrollbarDirection::LeftToRight,
                           const Vec4& track = {0.2f, 0.2f, 0.2f, 0.6f}, const Vec4& handle = Vec4(1.f));

}  // namespace engine
