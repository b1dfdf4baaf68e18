/*
 * Plays one main clip and overlapping one-shots through the engine's backend, but times them
 * itself. Play and PlayOneShot start voices, Update advances the clocks, drops what has run out
 * and then passes on volume changes, and disabling or destroying the source goes through Stop. The
 * backend is never asked whether a sound has ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  auto& backend = AudioBackend::Of(engine());
  if (voice_) backend.Stop(voice_);
  voice_ = 0;
  position_ = 0.f;
  // Without a clip the call still ends the previous sound, since the old voice was stopped above.
  playing_ = static_cast<bool>(clip);
  if (!playing_) return;
  appliedVolume_ = EffectiveVolume(1.f);
  voice_ = backend.Play(clip, appliedVolume_, loop);
}

void AudioSource::Stop() {
  auto& backend = AudioBackend::Of(engine());
  if (voice_) backend.Stop(voice_);
  for (const auto& shot : oneShots_) backend.Stop(shot.voice);
  oneShots_.clear();
  voice_ = 0;
  playing_ = false;
  position_ = 0.f;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    log::Warning("AudioSource on '" + gameObject.Name() + "': PlayOneShot without a clip");
    return;
  }
  const auto voice = AudioBackend::Of(engine()).Play(oneShot, EffectiveVolume(volumeScale), false);
  // Recorded even if the backend gave no voice, so the count of running one-shots follows clip
  // lengths alone.
  oneShots_.push_back(OneShot{voice, oneShot->Length(), volumeScale});
}

void AudioSource::Update() {
  // Sound runs on real time: a paused game (time scale 0) still finishes its jingle.
  const float dt = engine().time.unscaledDeltaTime;
  if (playing_ && clip) {
    position_ += dt;
    const float length = clip->Length();
    // A looping clip of zero length must take the other branch, because the subtraction would
    // never end. With a 0.5 s loop, 0.53 wraps to 0.03.
    if (loop && length > 0.f) {
      while (position_ >= length) position_ -= length;
    } else if (position_ >= length) {
      // Forgetting the voice keeps later stops and volume changes from addressing a finished
      // sound.
      playing_ = false;
      voice_ = 0;
      position_ = 0.f;
    }
  }
  for (auto& shot : oneShots_) shot.remaining -= dt;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.f; });
  PushVolumes();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

float AudioSource::EffectiveVolume(float scale) const {
  return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * std::max(0.f, scale);
}

void AudioSource::PushVolumes() {
  const float now = EffectiveVolume(1.f);
  if (now == appliedVolume_) return;
  appliedVolume_ = now;
  auto& backend = AudioBackend::Of(engine());
  if (voice_) backend.SetVolume(voice_, now);
  for (const auto& shot : oneShots_) backend.SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

}  // namespace engine
