#pragma once
// Something the UI draws: an image, a text or a window onto a camera's view. It has a
// colour, takes taps unless `raycastTarget` is off (a label over a button passes its taps
// to the button), and carries the tint its button gives it (greyed while unusable, darker
// while pressed).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

/// What kind of graphic it is, so the draw list needs no type tests.
enum class GraphicKind { Other, Image, Text, ModelView };

class Graphic : public Behaviour {
 public:
  ~Graphic() override;

  Vec4 color{1.f, 1.f, 1.f, 1.f};
  /// Blocks and receives taps when on; off lets them through to what lies below.
  bool raycastTarget = true;

  void Awake() override;
  RectTransform& Rect();
  /// The RectTransform, or null before the object got one.
  const RectTransform* FindRect() const;

  /// The colour to draw: `color` times the tint of the owning button's state.
  Vec4 DrawColor() const { return color * tint_; }
  Vec4 Tint() const { return tint_; }
  /// Set by the button that uses this graphic to show its state.
  void SetTint(const Vec4& tint) { tint_ = tint; }
  GraphicKind Kind() const { return kind_; }

 protected:
  explicit Graphic(GraphicKind kind = GraphicKind::Other) : kind_(kind) {}

 private:
  Vec4 tint_{1.f, 1.f, 1.f, 1.f};
  GraphicKind kind_;
  WeakRef<RectTransform> attachedTo_;
};

}  // namespace engine
