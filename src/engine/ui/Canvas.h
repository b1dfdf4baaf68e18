#pragma once
// The root of a screen's UI. Designers lay a screen out for a reference resolution
// (portrait 1080 × 1920); the canvas scales that to the real window, blending between
// fitting the width and fitting the height so both phone and desktop shapes look right.
// Canvases draw in ascending `sortingOrder`, and inside one canvas children draw after
// (above) their parents, siblings in order. A canvas may sit under any scene object (a
// screen's root); one inside another canvas is simply part of the outer canvas.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Canvas : public Behaviour {
 public:
  /// The screen size the UI was authored for, in canvas units.
  Vec2 referenceResolution{1080.f, 1920.f};
  /// 0 scales to fit the width, 1 the height; in between blends the two.
  float matchWidthOrHeight = 0.5f;
  /// Scales so the whole reference fits the screen (the smaller of fitting the width and
  /// fitting the height), whatever `matchWidthOrHeight` says: a layout drawn for 9:16 then
  /// keeps its proportions on a taller phone or a squarer tablet and only gains room.
  bool fitWholeReference = false;
  /// Higher orders draw above (and take taps before) lower ones.
  int sortingOrder = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Screen pixels per canvas unit for a screen of `screenPixels`.
  float ScaleFactorFor(const Vec2& screenPixels) const;
  /// Screen pixels per canvas unit at the last layout.
  float ScaleFactor() const { return scaleFactor_; }
  /// The canvas size in canvas units at the last layout.
  Vec2 Size() const { return size_; }
  RectTransform& Rect();

  // Layout pass (UiSystem).
  void ApplyScreen(const Vec2& screenPixels);

 private:
  float scaleFactor_ = 1.f;
  Vec2 size_{1080.f, 1920.f};
  // What the scale was last worked out from: the same screen and settings give the same one.
  Vec2 scaledFor_{0.f}, scaledReference_{0.f};
  float scaledMatch_ = -1.f;
  bool scaledFitWhole_ = false;
  WeakRef<RectTransform> rect_;
};

}  // namespace engine
