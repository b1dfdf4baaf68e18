#pragma once
// Plays keyframed clips of UI values on its object and raises the clips' named events,
// each once as the playhead passes it and in time order, also when one long frame passes
// several. Stopping (Stop() or disabling the component) freezes every value where it is.
//
//   auto& bar = rewardBar.AddComponent<Animator>();
//   bar.AddClip(rewardBarClip);
//   bar.AddEventHandler("RewardValue", Guarded([this](const AnimationEvent& e) { RewardValue(e.intParameter); }));
//   bar.defaultClip = "RewardBar";   // plays whenever the object is shown
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

enum class AnimatorUpdateMode {
  Normal,        ///< scaled game time
  UnscaledTime,  ///< keeps running while the game is paused
};

class Animator : public Behaviour {
 public:
  /// The clip started each time the component is enabled (empty: none).
  std::string defaultClip;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Playback rate; 0 holds the playhead.
  float speed = 1.f;
  /// Every event of every clip, after its named handlers.
  UiEvent<const AnimationEvent&> onEvent;

  /// Adds (or replaces, by name) a clip.
  void AddClip(AnimationClip clip);
  const AnimationClip* FindClip(const std::string& name) const;
  /// Calls `handler` for events named `functionName`.
  void AddEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler);

  /// Starts `clipName` from `startTime` seconds; false when there is no such clip. Events
  /// at the start time fire on the first advance.
  bool Play(const std::string& clipName, float startTime = 0.f);
  /// Freezes the values where they are; no more events.
  void Stop();
  /// A clip is running: a looping one until stopped, a one-shot one until its end.
  bool IsPlaying() const { return playing_ && !finished_; }
  /// The clip playing or last played (empty if none).
  const std::string& CurrentClip() const { return currentName_; }
  /// Seconds into the current loop of the clip.
  float PlayheadTime() const { return time_; }
  /// Moves the playhead by `seconds` (times speed), raising the events passed and
  /// applying the values; the engine does this every frame.
  void Advance(float seconds);

  void OnEnable() override;
  /// Starts the default clip when it was set only after the component was enabled.
  void Start() override;
  void Update() override;

 private:
  struct Handler {
    std::string functionName;
    std::function<void(const AnimationEvent&)> fn;
  };
  using ClipPtr = std::shared_ptr<const AnimationClip>;
  /// Raises the events in [from, to] (or (from, to]); false when a handler stopped or
  /// switched the clip, which ends this advance.
  bool RaiseEventsBetween(float from, float to, bool includeFrom);
  void Raise(const AnimationEvent& event);
  void Apply();
  void ApplyCurve(const AnimationCurve& curve, SceneObject& target, float value);

  std::vector<ClipPtr> clips_;
  std::vector<Handler> handlers_;
  ClipPtr playing_;  // shared, so replacing a clip mid-play cannot pull it away
  std::vector<std::size_t> eventOrder_;           // indexes of playing_->events by time
  std::vector<WeakRef<SceneObject>> curveTargets_;  // one per curve of playing_
  std::string currentName_;
  float time_ = 0.f;
  bool atStart_ = false;  // the start time's own events are still due
  bool finished_ = false;
};

}  // namespace engine
