#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  // Laid out once a frame, window or not, so positions read by game code and scripts are
  // the same with and without a renderer.
  hookId_ = engine_.AddHook(Phase::Render, [this] { UpdateLayout(); });
}

UiSystem::~UiSystem() { engine_.RemoveHook(hookId_); }

void UiSystem::SetScreenSize(const Vec2& pixels) {
  if (pixels.x > 0.f && pixels.y > 0.f) screenSize_ = pixels;
}

void UiSystem::Register(Canvas& canvas) {
  Unregister(canvas);
  canvases_.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const WeakRef<Canvas>& c) { return !c.Get() || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> roots;
  CollectCanvases(roots);
  return roots;
}

void UiSystem::CollectCanvases(std::vector<Canvas*>& roots) const {
  roots.clear();
  for (const auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (c && c->IsActiveAndEnabled() && IsRootCanvas(*c)) roots.push_back(c);
  }
  // Stable: canvases of the same order draw in the order they were enabled. Sorted by
  // insertion, as std::stable_sort would get a buffer for a handful of canvases every frame.
  for (std::size_t i = 1; i < roots.size(); ++i) {
    Canvas* c = roots[i];
    std::size_t j = i;
    for (; j > 0 && c->sortingOrder < roots[j - 1]->sortingOrder; --j) roots[j] = roots[j - 1];
    roots[j] = c;
  }
}

bool UiSystem::IsRootCanvas(const Canvas& canvas) {
  // A canvas inside another canvas is laid out as part of the outer one.
  for (const Transform* t = canvas.transform.Parent(); t; t = t->Parent()) {
    if (t->Owner().GetComponent<Canvas>()) return false;
  }
  return true;
}

void UiSystem::UpdateLayout() {
  placed_.clear();
  // The list is kept between frames for its storage; taken out while in use.
  std::vector<Canvas*> roots;
  roots.swap(roots_);
  CollectCanvases(roots);
  for (Canvas* canvas : roots) {
    canvas->ApplyScreen(screenSize_);
    RectTransform& root = canvas->Rect();
    CanvasPass pass;
    pass.pixelsPerUnit = canvas->ScaleFactor();
    pass.sortingOrder = canvas->sortingOrder;
    // Screen pixels count from the canvas's lower-left corner, wherever the canvas object
    // itself sits in the world.
    const Vec3 corner(root.Size() * root.pivot, 0.f);
    pass.worldToScreen = glm::scale(Mat4(1.f), Vec3(pass.pixelsPerUnit, pass.pixelsPerUnit, 1.f)) *
                         glm::translate(Mat4(1.f), corner) * canvas->transform.WorldToLocal();
    pass.screenKey = ScreenKeyOf(pass.worldToScreen);
    root.PlaceAsRoot(pass.worldToScreen, pass.screenKey);
    PlaceGraphics(root, pass, false);
    LayoutChildren(canvas->transform, ParentFrame{root.Size(), root.pivot}, pass);
  }
  roots_.swap(roots);
}

void UiSystem::LayoutChildren(Transform& parent, const ParentFrame& frame, const CanvasPass& pass) {
  // Indexes, not iterators: nothing here changes the hierarchy, but stay safe anyway.
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    Transform& child = parent.GetChild(i);
    SceneObject& object = child.Owner();
    if (!object.ActiveInHierarchy() || object.IsDestroyQueued()) continue;
    RectTransform* rect = RectOf(object);
    if (!rect) {
      // Not a UI element: its children lay out against the same parent.
      LayoutChildren(child, frame, pass);
      continue;
    }
    rect->Place(frame.size, frame.pivot, pass.worldToScreen, pass.screenKey, frame.clip);
    PlaceGraphics(*rect, pass, frame.clipped);
    ParentFrame inner{rect->Size(), rect->pivot, frame.clip, frame.clipped};
    if (const RectMask* mask = rect->Mask(); mask && mask->IsActiveAndEnabled()) {
      inner.clip = frame.clip.Intersect(rect->ScreenRect());
      inner.clipped = true;
    }
    LayoutChildren(child, inner, pass);
  }
}

std::uint64_t UiSystem::ScreenKeyOf(const Mat4& worldToScreen) {
  for (const auto& [matrix, key] : screenKeys_) {
    if (std::memcmp(&matrix, &worldToScreen, sizeof matrix) == 0) return key;
  }
  // Canvases rarely move, so a handful of matrices covers a run; forgetting them only
  // costs one fresh layout.
  constexpr std::size_t kRemembered = 32;
  if (screenKeys_.size() >= kRemembered) screenKeys_.clear();
  screenKeys_.emplace_back(worldToScreen, nextScreenKey_);
  return nextScreenKey_++;
}

void UiSystem::PlaceGraphics(const RectTransform& rect, const CanvasPass& pass, bool clipped) {
  for (Graphic* g : rect.Graphics()) {
    if (g->IsActiveAndEnabled()) placed_.push_back({g, &rect, pass.pixelsPerUnit, pass.sortingOrder, clipped});
  }
}

void UiSystem::BuildDrawList(UiDrawList& out, bool withGlyphs) {
  UpdateLayout();
  out.Clear();
  out.screenSize = screenSize_;
  if (withGlyphs && font_.EnsureLoaded()) out.font = &font_;
  for (const Placed& p : placed_) {
    const RectTransform* rect = p.rect;
    UiDrawItem item;
    item.graphic = p.graphic;
    item.image = p.graphic->Kind() == GraphicKind::Image ? static_cast<const Image*>(p.graphic) : nullptr;
    item.text = p.graphic->Kind() == GraphicKind::Text ? static_cast<const Text*>(p.graphic) : nullptr;
    item.rect = rect->ScreenRect();
    item.clip = rect->ClipRect();
    item.clipped = p.clipped;
    item.color = p.graphic->DrawColor();
    item.sortingOrder = p.sortingOrder;
    if (item.text && out.font) {
      item.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
      const Text& t = *item.text;
      const float size = t.FittedSize(font_, t.fontSize * p.pixelsPerUnit, item.rect.Size());
      font_.AppendQuads(t.text, size, item.rect, t.alignment, t.verticalAlignment,
                        t.lineSpacing, out.glyphs, t.wrap ? item.rect.width : 0.f);
      item.glyphCount = static_cast<std::uint32_t>(out.glyphs.size()) - item.firstGlyph;
    }
    out.items.push_back(item);
  }
}

Graphic* UiSystem::Raycast(const Vec2& screenPos) {
  UpdateLayout();
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget) continue;
    const RectTransform* rect = it->rect;
    if (rect->ScreenRect().Contains(screenPos) && rect->ClipRect().Contains(screenPos)) return g;
  }
  return nullptr;
}

namespace {

// The nearest enabled handler on `object` or its ancestors that wants this kind of input.
template <class Wants>
PointerHandler* FindHandler(SceneObject* object, Wants wants) {
  for (Transform* t = object ? &object->transform : nullptr; t; t = t->Parent()) {
    for (PointerHandler* h : t->Owner().GetComponents<PointerHandler>()) {
      if (h->IsActiveAndEnabled() && wants(*h)) return h;
    }
  }
  return nullptr;
}

PointerHandler* PressTarget(Graphic* hit) {
  return hit ? FindHandler(&hit->gameObject, [](const PointerHandler& h) { return h.ReceivesPress(); }) : nullptr;
}

PointerHandler* DragTarget(Graphic* hit) {
  return hit ? FindHandler(&hit->gameObject, [](const PointerHandler& h) { return h.ReceivesDrag(); }) : nullptr;
}

}  // namespace

PointerHandler* UiSystem::PressHandlerAt(const Vec2& screenPos) { return PressTarget(Raycast(screenPos)); }

PointerEvent UiSystem::MakeEvent(int pointerId, const Session& session, const Vec2& position) const {
  PointerEvent e;
  e.pointerId = pointerId;
  e.position = position;
  e.pressPosition = session.pressPosition;
  e.delta = position - session.lastPosition;
  return e;
}

void UiSystem::PointerDown(int pointerId, const Vec2& screenPos) {
  // The up was lost: end the old press without a tap, since nobody knows where it lifted.
  if (pointers_.contains(pointerId)) PointerCancel(pointerId);
  Graphic* hit = Raycast(screenPos);
  Session session;
  session.press = PressTarget(hit);
  session.drag = DragTarget(hit);
  session.pressPosition = session.lastPosition = screenPos;
  const PointerEvent event = MakeEvent(pointerId, session, screenPos);
  PointerHandler* drag = session.drag.Get();
  if (drag && drag->DragsImmediately()) session.dragging = true;
  pointers_[pointerId] = session;
  // Handlers run game code, which may change the UI: hold them by weak reference only.
  if (PointerHandler* press = session.press.Get()) press->OnPointerDown(event);
  if (session.dragging) {
    if (PointerHandler* d = session.drag.Get()) d->OnBeginDrag(event);
  }
}

void UiSystem::PointerMove(int pointerId, const Vec2& screenPos) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Session& s = it->second;
  const PointerEvent event = MakeEvent(pointerId, s, screenPos);
  s.lastPosition = screenPos;
  const WeakRef<PointerHandler> drag = s.drag;
  if (!drag.Get()) return;
  if (!s.dragging) {
    if (glm::length(screenPos - s.pressPosition) < kDragThreshold) return;
    // From here on the session is not touched again: the handlers may end it.
    s.dragging = true;
    const WeakRef<PointerHandler> press = s.press;
    s.press = nullptr;
    if (press.Get() && press.Get() != drag.Get()) press->OnPressCancelled(event);
    if (drag.Get()) drag->OnBeginDrag(event);
  }
  if (drag.Get()) drag->OnDrag(event);
}

void UiSystem::PointerUp(int pointerId, const Vec2& screenPos) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  const Session s = it->second;
  pointers_.erase(it);
  PointerEvent event = MakeEvent(pointerId, s, screenPos);
  if (PointerHandler* press = s.press.Get()) {
    event.overPressed = PressHandlerAt(screenPos) == press;
    press->OnPointerUp(event);
  }
  if (s.dragging) {
    if (PointerHandler* d = s.drag.Get()) d->OnEndDrag(event);
  }
}

void UiSystem::PointerCancel(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  const Session s = it->second;
  pointers_.erase(it);
  const PointerEvent event = MakeEvent(pointerId, s, s.lastPosition);
  if (PointerHandler* press = s.press.Get()) press->OnPressCancelled(event);
  if (s.dragging) {
    if (PointerHandler* d = s.drag.Get()) d->OnEndDrag(event);
  }
}

bool UiSystem::IsPointerCaptured(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && (it->second.press.Get() || it->second.drag.Get());
}

void UiSystem::RegisterRect(RectTransform& rect) { rects_[&rect.gameObject] = &rect; }

void UiSystem::UnregisterRect(RectTransform& rect) {
  auto it = rects_.find(&rect.gameObject);
  if (it != rects_.end() && it->second == &rect) rects_.erase(it);
}

RectTransform* UiSystem::RectOf(const SceneObject& object) const {
  auto it = rects_.find(&object);
  return it == rects_.end() ? nullptr : it->second;
}

UiSystem& Ui(Engine& engine) {
  if (auto* ui = engine.services.Get<UiSystem>()) return *ui;
  return engine.services.Own(std::make_unique<UiSystem>(engine));
}

}  // namespace engine
