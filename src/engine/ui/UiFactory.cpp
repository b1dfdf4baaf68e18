/*
 * Builds UI objects in layers: an element is created under its parent, given a RectTransform and
 * its layout, and then the components that draw or react. Buttons, sliders and scrollbars are
 * assembled from the image and text helpers and wired to the parts they drive or tint.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

UiLayout UiLayout::Anchored(const Vec2& anchor, const Vec2& position, const Vec2& size, const Vec2& pivot) {
  UiLayout l;
  l.anchorMin = l.anchorMax = anchor;
  l.pivot = pivot;
  l.position = position;
  l.size = size;
  return l;
}

UiLayout UiLayout::Stretch(const Vec2& insetMin, const Vec2& insetMax) {
  UiLayout l;
  l.anchorMin = Vec2(0.f);
  l.anchorMax = Vec2(1.f);
  // Size counts beyond the anchors' span, so insets make it negative. Insets of 10 and 30 give a
  // size of -40 and, with the pivot centred, an offset of -10: in a parent 200 wide the element
  // runs from 10 to 170.
  l.size = -(insetMin + insetMax);
  l.position = (insetMin - insetMax) * 0.5f;
  return l;
}

void UiLayout::ApplyTo(RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.sizeDelta = size;
  // The position is an offset from the anchors' reference point, so it goes in after the anchors
  // are set.
  rect.SetAnchoredPosition(position);
}

SceneObject& CreateCanvas(Engine& engine, std::string name, int sortingOrder) {
  SceneObject& object = engine.CreateObject(std::move(name));
  RectTransform::Ensure(object);
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return object;
}

RectTransform& CreateUiObject(Engine& engine, std::string name, Transform& parent, const UiLayout& layout) {
  SceneObject& object = engine.CreateObject(std::move(name), &parent);
  RectTransform& rect = RectTransform::Ensure(object);
  layout.ApplyTo(rect);
  return rect;
}

Image& CreateImage(Engine& engine, std::string name, Transform& parent, const UiLayout& layout, const Vec4& color) {
  Image& image = CreateUiObject(engine, std::move(name), parent, layout).gameObject.AddComponent<Image>();
  image.color = color;
  return image;
}

Text& CreateText(Engine& engine, std::string name, Transform& parent, const UiLayout& layout, std::string text,
                 float fontSize, TextAlignment alignment) {
  Text& t = CreateUiObject(engine, std::move(name), parent, layout).gameObject.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.alignment = alignment;
  return t;
}

Button& CreateButton(Engine& engine, std::string name, Transform& parent, const UiLayout& layout, std::string label,
                     const Vec4& color) {
  Image& image = CreateImage(engine, std::move(name), parent, layout, color);
  image.sprite.name = "button";
  image.sprite.shape = SpriteShape::RoundedRectangle;
  Button& button = image.gameObject.AddComponent<Button>();
  button.targetGraphic = &image;
  if (!label.empty()) {
    // The caption takes 0.4 of the layout's height, 72 for a button 180 high, and Text shrinks it
    // further if it would overflow.
    Text& text = CreateText(engine, "Text", image.transform, UiLayout::Stretch(), std::move(label), layout.size.y * 0.4f);
    text.color = {0.1f, 0.1f, 0.1f, 1.f};
  }
  return button;
}

Slider& CreateSlider(Engine& engine, std::string name, Transform& parent, const UiLayout& layout, float minValue,
                     float maxValue, float value, const Vec4& background, const Vec4& fill) {
  RectTransform& root = CreateUiObject(engine, std::move(name), parent, layout);
  CreateImage(engine, "Background", root.transform, UiLayout::Stretch(), background);
  // Created after the background because siblings draw in order, so the fill lies on top.
  Image& fillImage = CreateImage(engine, "Fill", root.transform, UiLayout::Stretch(), fill);
  Slider& slider = root.gameObject.AddComponent<Slider>();
  slider.fillRect = &fillImage.Rect();
  slider.targetGraphic = &fillImage;
  slider.colors.disabled = slider.colors.normal;  // a progress bar is never "greyed out"
  // The disabled tint is replaced first, because this call retints the graphic straight away.
  slider.SetInteractable(false);
  slider.SetMinValue(minValue);
  slider.SetMaxValue(maxValue);
  // The value comes after both ends of the range: 50 set while the range is still the default 0..1
  // would be clamped to 1.
  slider.SetValueWithoutNotify(value);
  return slider;
}

Scrollbar& CreateScrollbar(Engine& engine, std::string name, Transform& parent, const UiLayout& layout,
                           ScrollbarDirection direction, const Vec4& track, const Vec4& handle) {
  Image& trackImage = CreateImage(engine, std::move(name), parent, layout, track);
  Image& handleImage = CreateImage(engine, "Handle", trackImage.transform, UiLayout::Stretch(), handle);
  Scrollbar& bar = trackImage.gameObject.AddComponent<Scrollbar>();
  bar.direction = direction;
  bar.handleRect = &handleImage.Rect();
  bar.targetGraphic = &handleImage;
  // SetSize redraws even when the size is unchanged, so the direction and handle are set before it
  // and the handle gets its anchors here.
  bar.SetSize(0.2f);
  return bar;
}

}  // namespace engine
