#pragma once
// Where a UI element sits inside its parent: anchors (fractions of the parent's rectangle),
// a pivot, a size and an anchored position, as a designer lays out a screen that must fit
// every window shape. The component lives beside the object's Transform and keeps it in
// step: the Transform's local position is the pivot's place relative to the parent's pivot,
// in canvas units, so moving or tweening the Transform moves the element too.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;
class RectMask;
class SceneObject;

class RectTransform : public Behaviour {
 public:
  RectTransform();
  ~RectTransform() override;

  /// Lower-left and upper-right anchors as fractions of the parent's rectangle.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point of the element that sits on its anchored position, as fractions of its size.
  Vec2 pivot{0.5f, 0.5f};
  /// Size beyond what the anchors span (the plain size when both anchors coincide).
  Vec2 sizeDelta{100.f, 100.f};

  /// The RectTransform of `object`, added when it has none.
  static RectTransform& Ensure(SceneObject& object);

  /// Offset of the pivot from the anchors' reference point, in canvas units.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vec2& position);
  /// Sets both anchors to the same point.
  void SetAnchor(const Vec2& anchor) { anchorMin = anchorMax = anchor; }
  /// Width and height in canvas units, with the parent's size as of the last layout.
  Vec2 Size() const { return parentSize_ * (anchorMax - anchorMin) + sizeDelta; }
  /// Makes the element this size whatever its anchors span.
  void SetSize(const Vec2& size) { sizeDelta = size - parentSize_ * (anchorMax - anchorMin); }
  /// The element's rectangle relative to its own pivot, in canvas units.
  UiRect LocalRect() const;
  /// Where the element was on screen at the last layout, in pixels (bottom-left origin).
  UiRect ScreenRect() const { return screenRect_; }
  /// What the element may draw into on screen (its masks), in pixels.
  UiRect ClipRect() const { return clipRect_; }
  /// True when the last layout placed this element (it is on an enabled canvas).
  bool IsLaidOut() const { return laidOut_; }

  // Layout pass (UiSystem): places the element in a parent of `parentSize` whose pivot is
  // at `parentPivot`, then records its screen rectangle, `worldToScreen` taking world
  // points to the canvas's screen pixels.
  void ApplyLayout(const Vec2& parentSize, const Vec2& parentPivot);
  void RecordScreenRect(const Mat4& worldToScreen, const UiRect& clip);
  /// Lays a canvas out as the root: `size` canvas units with its lower-left corner at 0.
  void ApplyRootLayout(const Vec2& size);
  /// ApplyLayout then RecordScreenRect, skipped when nothing they read changed since the
  /// last call: `screenKey` names the value of `worldToScreen` (equal keys, equal matrices).
  void Place(const Vec2& parentSize, const Vec2& parentPivot, const Mat4& worldToScreen, std::uint64_t screenKey,
             const UiRect& clip);
  /// RecordScreenRect of a canvas's root after ApplyRootLayout, skipped the same way.
  void PlaceAsRoot(const Mat4& worldToScreen, std::uint64_t screenKey);

  // The UI components beside this one, kept here so a layout pass finds them without
  // searching every object's components.
  void AttachGraphic(Graphic& graphic);
  void DetachGraphic(Graphic& graphic);
  const std::vector<Graphic*>& Graphics() const { return graphics_; }
  void SetMask(RectMask* mask) { mask_ = mask; }
  RectMask* Mask() const { return mask_; }

 private:
  Vec2 AnchorReference(const Vec2& parentSize, const Vec2& parentPivot) const;
  bool MovedSinceLayout() const;
  void WriteLocalPosition(const Vec2& xy);

  Vec2 anchoredPosition_{0.f, 0.f};
  Vec2 parentSize_{0.f, 0.f};
  Vec2 anchorReference_{0.f, 0.f};
  Vec2 writtenLocal_{0.f, 0.f};
  UiRect screenRect_{};
  UiRect clipRect_ = UiRect::Unbounded();
  bool laidOut_ = false;
  // Everything the last Place read; the same inputs place the element in the same spot.
  struct PlacedFrom {
    Vec2 parentSize{0.f}, parentPivot{0.f}, anchorMin{0.f}, anchorMax{0.f}, pivot{0.f}, sizeDelta{0.f};
    UiRect clip{};
    std::uint64_t screenKey = 0;  // 0: never placed
    std::uint64_t transformVersion = 0;
  };
  PlacedFrom placedFrom_;
  PlacedFrom rootPlacedFrom_;  // what the last PlaceAsRoot read (screen key 0: none since)
  std::vector<Graphic*> graphics_;
  RectMask* mask_ = nullptr;
};

}  // namespace engine
