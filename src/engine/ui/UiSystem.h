#pragma once
// The UI's engine service: lays every canvas out for the current screen, answers what is
// under a point, routes pointer presses, drags and releases to the widgets, and hands the
// renderer the frame's draw list. Window and headless runs go through the same code, so
// a scripted tap and a real one land on the same button.
//
//   Ui(engine).SetScreenSize({720, 1280});
//   Ui(engine).PointerDown(0, {360, 200});   // what Input does for a finger
//   Ui(engine).PointerUp(0, {360, 200});
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class RectTransform;
class SceneObject;
class Transform;

class UiSystem {
 public:
  /// The screen a headless run pretends to have: the reference portrait phone.
  static constexpr Vec2 kDefaultScreenSize{1080.f, 1920.f};
  /// How far (pixels) a pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10.f;

  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The size in pixels of what the UI is drawn on (the window's drawable area).
  void SetScreenSize(const Vec2& pixels);
  Vec2 ScreenSize() const { return screenSize_; }

  /// Canvases announce themselves while enabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  /// Enabled root canvases in draw order.
  std::vector<Canvas*> Canvases() const;

  /// Places every active element of every canvas for the current screen.
  void UpdateLayout();
  /// Lays out and fills `out` with what to draw this frame; glyphs need the font, which
  /// is loaded on the first call that asks for them.
  void BuildDrawList(UiDrawList& out, bool withGlyphs = true);

  /// The topmost graphic that takes taps at `screenPos` (pixels), or null.
  Graphic* Raycast(const Vec2& screenPos);
  /// The control a press at `screenPos` would reach (it may be unusable), or null.
  PointerHandler* PressHandlerAt(const Vec2& screenPos);

  /// Pointer input in screen pixels; ids are the mouse (-1) or a finger (0, 1, …).
  void PointerDown(int pointerId, const Vec2& screenPos);
  void PointerMove(int pointerId, const Vec2& screenPos);
  void PointerUp(int pointerId, const Vec2& screenPos);
  /// Ends a pointer without a click (the finger left the screen's edge, the app paused).
  void PointerCancel(int pointerId);
  /// True while `pointerId` is down and was pressed on a widget.
  bool IsPointerCaptured(int pointerId) const;

  /// The UI font, loaded on first use of its glyphs.
  FontAtlas& Font() { return font_; }

  /// RectTransforms announce themselves for their whole life.
  void RegisterRect(RectTransform& rect);
  void UnregisterRect(RectTransform& rect);
  /// The RectTransform of `object`, or null.
  RectTransform* RectOf(const SceneObject& object) const;

 private:
  struct Placed {
    Graphic* graphic;
    const RectTransform* rect;
    float pixelsPerUnit;
    int sortingOrder;
    bool clipped;
  };
  struct Session {
    WeakRef<PointerHandler> press;
    WeakRef<PointerHandler> drag;
    Vec2 pressPosition{0.f};
    Vec2 lastPosition{0.f};
    bool dragging = false;
  };
  // What every element of one canvas shares during a layout pass.
  struct CanvasPass {
    Mat4 worldToScreen{1.f};
    std::uint64_t screenKey = 0;  // names the value of worldToScreen
    float pixelsPerUnit = 1.f;
    int sortingOrder = 0;
  };
  // The parent an element is laid out in, and the masks above it.
  struct ParentFrame {
    Vec2 size{0.f};
    Vec2 pivot{0.5f};
    UiRect clip = UiRect::Unbounded();
    bool clipped = false;
  };
  void LayoutChildren(Transform& parent, const ParentFrame& frame, const CanvasPass& pass);
  void PlaceGraphics(const RectTransform& rect, const CanvasPass& pass, bool clipped);
  static bool IsRootCanvas(const Canvas& canvas);
  /// What Canvases() returns, into `roots`.
  void CollectCanvases(std::vector<Canvas*>& roots) const;
  std::uint64_t ScreenKeyOf(const Mat4& worldToScreen);
  PointerEvent MakeEvent(int pointerId, const Session& session, const Vec2& position) const;

  Engine& engine_;
  int hookId_ = 0;
  Vec2 screenSize_ = kDefaultScreenSize;
  std::vector<WeakRef<Canvas>> canvases_;
  std::vector<Placed> placed_;  // draw order of the last layout
  std::vector<Canvas*> roots_;  // the root canvases of the last layout
  // Canvas-to-screen matrices seen lately, each with a key that only ever names that value.
  std::vector<std::pair<Mat4, std::uint64_t>> screenKeys_;
  std::uint64_t nextScreenKey_ = 1;
  std::map<int, Session> pointers_;
  std::unordered_map<const SceneObject*, RectTransform*> rects_;
  FontAtlas font_;
};

/// The engine's UI service, made on first use.
UiSystem& Ui(Engine& engine);

}  // namespace engine
