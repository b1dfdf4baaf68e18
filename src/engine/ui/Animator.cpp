/*
 * Turns passing time into property writes and events. Play picks a clip, sorts its events by time
 * and looks up each curve's target. Update then feeds frame time to Advance, which raises the
 * events between the old and the new playhead before Apply evaluates the curves at the new time.
 * Handlers run in the middle of an advance and may stop or switch the clip, so the code holds its
 * own clip pointer and gives up the advance when playing_ changes.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// However long a frame was, a looping clip runs through at most this many whole loops in
// it, so a frozen game resumed after minutes does not spin here.
constexpr int kMaxLoopsPerAdvance = 16;

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave time strictly inside the span, so next has a key before it and is
  // not the end. With keys (0, 0) and (1, 10), time 0.25 gives 2.5.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](const auto& t, const Keyframe& key) { return t < key.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (stepped || b.time <= a.time) return a.value;
  return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

void Animator::AddClip(AnimationClip clip) {
  auto shared = std::make_shared<const AnimationClip>(std::move(clip));
  for (auto& existing : clips_) {
    if (existing->name == shared->name) {
      // If the old clip is playing, it keeps playing with its old data until the next Play.
      existing = std::move(shared);
      return;
    }
  }
  clips_.push_back(std::move(shared));
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
  for (const auto& c : clips_) {
    if (c->name == name) return c.get();
  }
  return nullptr;
}

void Animator::AddEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler) {
  handlers_.push_back({std::move(functionName), std::move(handler)});
}

bool Animator::Play(const std::string& clipName, float startTime) {
  ClipPtr clip;
  for (const auto& c : clips_) {
    if (c->name == clipName) clip = c;
  }
  if (!clip) return false;
  playing_ = clip;
  currentName_ = clip->name;
  eventOrder_.resize(clip->events.size());
  std::iota(eventOrder_.begin(), eventOrder_.end(), std::size_t{0});
  // Stable, so events at the same time fire in the order the clip lists them.
  std::stable_sort(eventOrder_.begin(), eventOrder_.end(),
                   [&clip](std::size_t a, std::size_t b) { return clip->events[a].time < clip->events[b].time; });
  curveTargets_.clear();
  for (const auto& curve : clip->curves) {
    // Paths are resolved once per Play; one that finds nothing stores null, and Apply skips that
    // curve.
    Transform* t = curve.path.empty() ? &transform : transform.Find(curve.path);
    curveTargets_.emplace_back(t ? &t->Owner() : nullptr);
  }
  time_ = std::clamp(startTime, 0.f, std::max(0.f, clip->length));
  atStart_ = true;
  finished_ = false;
  Apply();
  return true;
}

void Animator::Stop() {
  playing_.reset();
  atStart_ = false;
}

void Animator::OnEnable() {
  if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::Start() {
  // A one-shot clip that has already ended is not restarted here, since finishing leaves playing_
  // set.
  if (!playing_ && !defaultClip.empty()) Play(defaultClip);
}

void Animator::Update() {
  const Time& t = engine().time;
  Advance(updateMode == AnimatorUpdateMode::Normal ? t.deltaTime : t.unscaledDeltaTime);
}

void Animator::Advance(float seconds) {
  if (!playing_ || finished_) return;
  const ClipPtr clip = playing_;  // a handler may stop or switch clips under us
  // A negative speed or time gives a zero step; clips do not run backwards.
  const float step = std::max(0.f, seconds * speed);
  const float length = std::max(0.f, clip->length);
  float from = time_;
  float to = from + step;
  bool includeFrom = atStart_;
  atStart_ = false;
  // A looping clip of zero length is treated as a one-shot, since wrapping needs a length above
  // zero.
  if (!clip->loop || length <= 0.f) {
    to = std::min(to, length);
    // Returning before time_ is written keeps the playhead that a handler's Play of another clip
    // has just set.
    if (!RaiseEventsBetween(from, to, includeFrom)) return;
    time_ = to;
    finished_ = to >= length;
  } else {
    // With length 2, playhead 1.5 and step 1, this raises the events in (1.5, 2], then those in
    // [0, 0.5], and ends at 0.5.
    for (int loops = 0; to >= length; ++loops) {
      if (loops == kMaxLoopsPerAdvance) {
        // Past the cap only the position within the loop is kept; events of the skipped loops are
        // not raised.
        to = std::fmod(to, length);
        break;
      }
      if (!RaiseEventsBetween(from, length, includeFrom)) return;
      from = 0.f;
      to -= length;
      includeFrom = true;  // the loop's start is a new moment
    }
    if (!RaiseEventsBetween(from, to, includeFrom)) return;
    time_ = to;
  }
  Apply();
}

bool Animator::RaiseEventsBetween(float from, float to, bool includeFrom) {
  const ClipPtr clip = playing_;
  for (std::size_t index : eventOrder_) {
    const AnimationEvent& e = clip->events[index];
    if (e.time > to) break;
    // An earlier advance has already raised the events exactly at from, so they count only at the
    // clip's start or after a wrap.
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    Raise(e);
    if (playing_ != clip) return false;
  }
  return true;
}

void Animator::Raise(const AnimationEvent& event) {
  // Copies: a handler may add handlers.
  const auto handlers = handlers_;
  for (const auto& h : handlers) {
    if (h.functionName == event.functionName) h.fn(event);
  }
  onEvent.Invoke(event);
}

void Animator::Apply() {
  if (!playing_) return;
  const ClipPtr clip = playing_;
  // Curves are written in list order, so a later one driving the same value wins.
  for (std::size_t i = 0; i < clip->curves.size() && i < curveTargets_.size(); ++i) {
    if (SceneObject* target = curveTargets_[i].Get()) {
      ApplyCurve(clip->curves[i], *target, clip->curves[i].Evaluate(time_));
    }
  }
}

void Animator::ApplyCurve(const AnimationCurve& curve, SceneObject& target, float value) {
  Transform& t = target.transform;
  auto rect = [&target]() -> RectTransform* { return target.GetComponent<RectTransform>(); };
  auto setColor = [&target](int channel, float v) {
    if (auto* g = target.GetComponent<Graphic>()) g->color[channel] = v;
  };
  switch (curve.property) {
    case UiProperty::AnchoredPositionX:
    case UiProperty::AnchoredPositionY:
      if (RectTransform* r = rect()) {
        Vec2 p = r->AnchoredPosition();
        p[curve.property == UiProperty::AnchoredPositionX ? 0 : 1] = value;
        r->SetAnchoredPosition(p);
      }
      break;
    case UiProperty::SizeDeltaX: if (RectTransform* r = rect()) r->sizeDelta.x = value; break;
    case UiProperty::SizeDeltaY: if (RectTransform* r = rect()) r->sizeDelta.y = value; break;
    // The other axes are read back, so separate x and y curves combine.
    case UiProperty::ScaleX: t.SetLocalScale({value, t.LocalScale().y, t.LocalScale().z}); break;
    case UiProperty::ScaleY: t.SetLocalScale({t.LocalScale().x, value, t.LocalScale().z}); break;
    case UiProperty::ScaleXY: t.SetLocalScale({value, value, t.LocalScale().z}); break;
    case UiProperty::RotationZ: t.SetLocalEulerAngles(math::EulerAnglesWithZ(t.LocalRotation(), value)); break;
    case UiProperty::ColorR: setColor(0, value); break;
    case UiProperty::ColorG: setColor(1, value); break;
    case UiProperty::ColorB: setColor(2, value); break;
    case UiProperty::ColorA: setColor(3, value); break;
    case UiProperty::FillAmount: if (auto* img = target.GetComponent<Image>()) img->SetFillAmount(value); break;
    case UiProperty::SliderValue: if (auto* s = target.GetComponent<Slider>()) s->SetValue(value); break;
    case UiProperty::ScrollbarValue: if (auto* s = target.GetComponent<Scrollbar>()) s->SetValue(value); break;
    // A linear curve from 0 to 1 shows the object from its halfway point on.
    case UiProperty::Active: target.SetActive(value >= 0.5f); break;
  }
}

}  // namespace engine
