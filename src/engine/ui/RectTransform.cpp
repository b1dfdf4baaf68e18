#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Bit for bit, as memcmp would compare them, in word loads the compiler keeps inline: every
// element on screen is compared every frame.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(std::uint64_t) == 0);
  std::uint64_t differ = 0;
  for (std::size_t at = 0; at < sizeof(T); at += sizeof(std::uint64_t)) {
    std::uint64_t wa, wb;
    std::memcpy(&wa, reinterpret_cast<const unsigned char*>(&a) + at, sizeof wa);
    std::memcpy(&wb, reinterpret_cast<const unsigned char*>(&b) + at, sizeof wb);
    differ |= wa ^ wb;
  }
  return differ == 0;
}

}  // namespace

RectTransform::RectTransform() { Ui(engine()).RegisterRect(*this); }

RectTransform::~RectTransform() { Ui(engine()).UnregisterRect(*this); }

void RectTransform::AttachGraphic(Graphic& graphic) {
  if (std::find(graphics_.begin(), graphics_.end(), &graphic) == graphics_.end()) graphics_.push_back(&graphic);
}

void RectTransform::DetachGraphic(Graphic& graphic) { std::erase(graphics_, &graphic); }

RectTransform& RectTransform::Ensure(SceneObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return object.AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() const {
  // Someone moved the Transform since the last layout: its position is the truth now.
  if (MovedSinceLayout()) return Vec2(transform.LocalPosition()) - anchorReference_;
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
  anchoredPosition_ = position;
  WriteLocalPosition(anchorReference_ + position);
}

UiRect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::ApplyLayout(const Vec2& parentSize, const Vec2& parentPivot) {
  const Vec2 reference = AnchorReference(parentSize, parentPivot);
  if (MovedSinceLayout()) anchoredPosition_ = Vec2(transform.LocalPosition()) - reference;
  parentSize_ = parentSize;
  anchorReference_ = reference;
  WriteLocalPosition(reference + anchoredPosition_);
}

void RectTransform::ApplyRootLayout(const Vec2& size) {
  placedFrom_.screenKey = 0;  // a root's own layout is not what Place recorded
  anchorMin = anchorMax = Vec2(0.f);
  parentSize_ = Vec2(0.f);
  sizeDelta = size;
  anchorReference_ = Vec2(0.f);
  anchoredPosition_ = size * pivot;
  WriteLocalPosition(anchoredPosition_);
}

void RectTransform::RecordScreenRect(const Mat4& worldToScreen, const UiRect& clip) {
  rootPlacedFrom_.screenKey = 0;  // the rectangle recorded now is not the root one
  // The corners go through the whole Transform chain, so scales (a pulsing button) and
  // moved parents show on screen and in hit testing alike.
  const UiRect local = LocalRect();
  const Mat4 toWorld = worldToScreen * transform.LocalToWorld();
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.y + local.height),
                            Vec2(local.x + local.width, local.y)}) {
    const Vec2 world(toWorld * Vec4(corner, 0.f, 1.f));
    lo = glm::min(lo, world);
    hi = glm::max(hi, world);
  }
  screenRect_ = UiRect::FromMinMax(lo, hi);
  clipRect_ = clip;
  laidOut_ = true;
}

void RectTransform::Place(const Vec2& parentSize, const Vec2& parentPivot, const Mat4& worldToScreen,
                          std::uint64_t screenKey, const UiRect& clip) {
  // Most of a screen stands still from frame to frame. The Transform's version covers its
  // local position (what a tween or game code moves) and every parent's pose.
  const PlacedFrom inputs{parentSize, parentPivot, anchorMin, anchorMax, pivot, sizeDelta, clip, screenKey,
                          transform.Version()};
  // Compared bit for bit: no padding inside, and a -0 is not taken for a 0.
  static_assert(sizeof(PlacedFrom) == 12 * sizeof(float) + sizeof(UiRect) + 2 * sizeof(std::uint64_t));
  if (screenKey != 0 && SameBits(inputs, placedFrom_)) return;
  ApplyLayout(parentSize, parentPivot);
  RecordScreenRect(worldToScreen, clip);
  placedFrom_ = inputs;
  // Writing the local position bumps the version; what counts is the pose placed from.
  placedFrom_.transformVersion = transform.Version();
}

void RectTransform::PlaceAsRoot(const Mat4& worldToScreen, std::uint64_t screenKey) {
  // A canvas's root lies still on a still screen, but its layout runs every frame.
  const PlacedFrom inputs{parentSize_, Vec2(0.f), anchorMin, anchorMax, pivot, sizeDelta, UiRect::Unbounded(),
                          screenKey, transform.Version()};
  if (screenKey != 0 && SameBits(inputs, rootPlacedFrom_)) return;
  RecordScreenRect(worldToScreen, UiRect::Unbounded());
  rootPlacedFrom_ = inputs;
}

Vec2 RectTransform::AnchorReference(const Vec2& parentSize, const Vec2& parentPivot) const {
  const Vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
  return (anchorPoint - parentPivot) * parentSize;
}

bool RectTransform::MovedSinceLayout() const {
  const Vec3 local = transform.LocalPosition();
  return local.x != writtenLocal_.x || local.y != writtenLocal_.y;
}

void RectTransform::WriteLocalPosition(const Vec2& xy) {
  const Vec3 local = transform.LocalPosition();
  writtenLocal_ = xy;
  if (local.x != xy.x || local.y != xy.y) transform.SetLocalPosition({xy.x, xy.y, local.z});
}

}  // namespace engine
