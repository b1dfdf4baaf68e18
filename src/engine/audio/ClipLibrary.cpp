/*
 * Synthesises the game's sounds from sines, square waves and noise, and serves them by name. The
 * constructor runs each maker once; a maker hands Synth::Make a function of time, which is sampled
 * into a finished clip. The noisy makers draw from one shared generator, so their order in the
 * constructor's list affects how they sound, while the others use a Synth of their own and leave
 * that sequence alone.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

// Builds one clip sample by sample; `voice(t)` returns the sound at t seconds.
class Synth {
 public:
  explicit Synth(std::uint32_t seed) : rng_(seed) {}

  float Noise() { return noise_(rng_); }

  AudioClipPtr Make(std::string name, float seconds, const std::function<float(float)>& voice) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    // The length in samples is cut to a whole number: 0.5 s gives 11025.
    clip->samples.resize(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
      // The voice is called once per sample in rising time order, which stateful voices such as
      // Bomb rely on. The clamp keeps loud mixes within -1..1.
      clip->samples[i] = std::clamp(voice(static_cast<float>(i) / kRate), -1.f, 1.f);
    }
    return clip;
  }

 private:
  std::mt19937 rng_;
  std::uniform_real_distribution<float> noise_{-1.f, 1.f};
};

float Decay(float t, float rate) { return std::exp(-t * rate); }
float Sine(float t, float hz) { return std::sin(kTau * hz * t); }
float Square(float t, float hz) { return Sine(t, hz) >= 0.f ? 1.f : -1.f; }

// A short fade at both ends keeps one-shots from clicking when they start and stop.
float Edges(float t, float length, float fade = 0.004f) {
  // With the default fade, the gain at 0.002 s is 0.5. The inner max keeps it from going negative
  // past the end.
  return std::min({1.f, t / fade, std::max(0.f, length - t) / fade});
}

AudioClipPtr EngineLoop(Synth&) {
  // Whole cycles of every partial fit in the clip, so the loop joins without a click.
  constexpr float kLength = 0.5f, kBase = 56.f;
  // In 0.5 s the 56 Hz base makes 28 cycles and its multiples 56, 84 and 168; the 28 Hz modulation
  // makes 14. Changing the length or base must keep these whole. Edges is left out because a fade
  // would be heard at each repeat.
  return Synth(0).Make("engine", kLength, [](float t) {
    const float firing = 0.5f + 0.5f * Sine(t, kBase * 0.5f);
    return 0.22f * Sine(t, kBase) + 0.12f * Sine(t, kBase * 2.f) * firing + 0.06f * Sine(t, kBase * 3.f) +
           0.04f * Sine(t, kBase * 6.f);
  });
}

AudioClipPtr Crash(Synth& s) {
  return s.Make("crash", 0.7f, [&](float t) {
    // The frequency itself depends on t, so the pitch falls twice as fast as written: the phase
    // 60t - 30t² is heard as 60 - 60t Hz, or 30 Hz at 0.5 s.
    return Edges(t, 0.7f) * (0.6f * s.Noise() * Decay(t, 7.f) + 0.5f * Sine(t, 60.f - 30.f * t) * Decay(t, 9.f));
  });
}

AudioClipPtr Glass(Synth& s) {
  const float partials[] = {2350.f, 3120.f, 4410.f, 5230.f};
  return s.Make("glass", 0.6f, [&](float t) {
    float ring = 0.f;
    // Higher partials die away sooner, with decay rates of 6, 9, 12 and 15.
    for (int i = 0; i < 4; ++i) ring += Sine(t, partials[i]) * Decay(t, 6.f + 3.f * i);
    return Edges(t, 0.6f) * (0.12f * ring + 0.35f * s.Noise() * Decay(t, 30.f));
  });
}

AudioClipPtr Hammer(Synth& s) {
  return s.Make("hammer", 0.45f, [&](float t) {
    return Edges(t, 0.45f) * (0.7f * Sine(t, 90.f - 40.f * t) * Decay(t, 10.f) + 0.25f * s.Noise() * Decay(t, 40.f));
  });
}

AudioClipPtr Press(Synth& s) {
  return s.Make("press", 0.8f, [&](float t) {
    const float hiss = 0.15f * s.Noise() * Decay(t, 4.f);
    // Decay counts from 0.5 s, so the clunk enters at full strength after the hiss.
    const float clunk = t > 0.5f ? 0.6f * Sine(t, 70.f) * Decay(t - 0.5f, 14.f) : 0.f;
    return Edges(t, 0.8f) * (hiss + clunk);
  });
}

AudioClipPtr Bomb(Synth& s) {
  float rumble = 0.f;  // low-passed noise: the boom's body
  return s.Make("bomb", 1.4f, [&](float t) {
    // Each sample moves 6% of the way towards new noise, which removes the highs and much of the
    // level; the 2.4 gain below makes up for that.
    rumble += 0.06f * (s.Noise() - rumble);
    return Edges(t, 1.4f) * (2.4f * rumble * Decay(t, 2.5f) + 0.6f * Sine(t, 45.f) * Decay(t, 4.f));
  });
}

AudioClipPtr Coin(Synth&) {
  return Synth(0).Make("coin", 0.3f, [](float t) {
    const float hz = t < 0.07f ? 988.f : 1319.f;
    return Edges(t, 0.3f) * 0.25f * Square(t, hz) * Decay(t, 8.f);
  });
}

AudioClipPtr WinJingle(Synth&) {
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  constexpr float kNote = 0.14f, kLength = 4 * kNote + 0.5f;
  return Synth(0).Make("win", kLength, [&](float t) {
    // The cap keeps the index inside the array and lets the last note ring on. At 1.0 s the
    // division gives 7, so note 3 is used with a local time of 0.58 s.
    const int n = std::min(3, static_cast<int>(t / kNote));
    const float local = t - n * kNote;
    return Edges(t, kLength) * 0.3f * (Sine(t, notes[n]) + 0.3f * Sine(t, notes[n] * 2.f)) * Decay(local, 3.f);
  });
}

AudioClipPtr Click(Synth&) {
  // The shorter fade matters here: the default 4 ms would blunt the attack of a 40 ms clip.
  return Synth(0).Make("click", 0.04f, [](float t) { return Edges(t, 0.04f, 0.001f) * 0.5f * Sine(t, 1800.f) * Decay(t, 120.f); });
}

AudioClipPtr Upgrade(Synth&) {
  // A quick rising sweep with a bright top: a part clicking into place.
  constexpr float kLength = 0.35f;
  return Synth(0).Make("upgrade", kLength, [](float t) {
    const float hz = 520.f + 1800.f * t;
    return Edges(t, kLength) * 0.25f * (Sine(t, hz) + 0.35f * Square(t, hz * 2.f) * Decay(t, 14.f)) * Decay(t, 5.f);
  });
}

AudioClipPtr Music(Synth&) {
  // Eight bars of a soft two-voice pattern; 2 s at 120 beats per minute per bar pair.
  constexpr float kLength = 8.f, kBeat = 0.5f;
  const float bass[] = {110.f, 110.f, 146.83f, 130.81f};
  const float lead[] = {440.f, 523.25f, 587.33f, 659.25f, 587.33f, 523.25f, 493.88f, 523.25f};
  return Synth(0).Make("music", kLength, [&](float t) {
    const int beat = static_cast<int>(t / kBeat);
    const float local = t - beat * kBeat;
    // A bass note lasts four beats and a lead note one. At 5.2 s the beat is 10, giving bass[2],
    // lead[2] and a local time of 0.2 s.
    const float b = Sine(t, bass[(beat / 4) % 4]) * (0.6f + 0.4f * Decay(local, 4.f));
    const float l = Sine(t, lead[beat % 8]) * Decay(local, 5.f);
    return Edges(t, kLength, 0.02f) * (0.08f * b + 0.06f * l);
  });
}

}  // namespace

ClipLibrary::ClipLibrary() {
  Synth noisy(20240611);  // fixed seed: the same sounds every run
  for (auto make : {EngineLoop, Crash, Glass, Hammer, Press, Bomb, Coin, WinJingle, Click, Upgrade, Music}) {
    auto clip = make(noisy);
    // Keyed by the name passed to Make, so a second clip with the same name would replace the
    // first.
    clips_[clip->name] = std::move(clip);
  }
}

// The first call synthesises the whole set; later calls return the library held by the services.
ClipLibrary& ClipLibrary::Of(Engine& engine) {
  if (auto* library = engine.services.Get<ClipLibrary>()) return *library;
  return engine.services.Own(std::make_unique<ClipLibrary>());
}

// An unknown name gives null, which PlayOneShot answers with a warning.
AudioClipPtr ClipLibrary::Get(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace engine
