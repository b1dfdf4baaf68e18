/*
 * Plays clips of known length through an AudioSource on a real engine and checks both what the
 * source reports and what reached the backend. The fixture installs a recording backend before it
 * creates the source, and the tests then move time on in fixed ticks. Voice ids count up from 1 in
 * the order sounds start, so voices[1] is the first sound of a test. The last test installs no
 * backend and checks the silent one used instead.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Keeps every voice's current volume and whether it was stopped.
struct RecordingBackend : AudioBackend {
  struct Voice {
    std::string clip;
    float volume = 0.f;
    bool loop = false;
    bool stopped = false;
  };
  // Entries are never removed, so a stopped voice can still be inspected. The clip is dereferenced
  // at once, so the source has to drop a null clip before it gets here.
  VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override {
    voices[++last] = Voice{clip->name, volume, loop, false};
    return last;
  }
  // at() throws for an id that Play never gave out, so a wrong id fails the test instead of
  // quietly making a new entry.
  void SetVolume(VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
  void Stop(VoiceId voice) override { voices.at(voice).stopped = true; }
  void StopAll() override {}
  std::map<VoiceId, Voice> voices;
  VoiceId last = 0;
};

// A silent clip at 1000 samples a second, so 0.3 s is 300 samples. Only its length matters here.
AudioClipPtr Clip(const char* name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0.f);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    // The engine takes over the backend, and the plain pointer kept here serves as long as the
    // engine lives.
    backend = &static_cast<RecordingBackend&>(AudioBackend::Install(engine, std::make_unique<RecordingBackend>()));
    source = &engine.CreateObject("speaker").AddComponent<AudioSource>();
  }
  // Ticks in steps of 0.05 s, so 0.2 s is four ticks. The small margin keeps rounding in the sum
  // from adding a fifth.
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Tick(0.05);
  }
  Engine engine;
  RecordingBackend* backend = nullptr;
  AudioSource* source = nullptr;
};

// The recording backend never ends a voice by itself, so the end must come from the source's own
// timing: still playing at 0.2 s of a 0.3 s clip, done at 0.4 s.
TEST_F(AudioSourceTest, ClipPlaysToItsEndThenStops) {
  source->clip = Clip("crash", 0.3f);
  source->volume = 0.5f;
  source->Play();
  ASSERT_EQ(backend->voices.size(), 1u);
  EXPECT_FLOAT_EQ(backend->voices[1].volume, 0.5f);
  Advance(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Advance(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

// With the time scale at 0 no game time passes, so the clip can end only if the source counts
// unscaled time.
TEST_F(AudioSourceTest, PausedGameStillFinishesItsSounds) {
  engine.time.timeScale = 0.f;
  source->clip = Clip("win", 0.2f);
  source->Play();
  Advance(0.4);
  EXPECT_FALSE(source->IsPlaying());
}

// After 1 s of a 0.1 s loop, Time() is still below 0.1 because it wraps at the end of the clip.
TEST_F(AudioSourceTest, LoopKeepsPlayingAndRestartReplacesTheVoice) {
  source->clip = Clip("engine", 0.1f);
  source->loop = true;
  source->Play();
  Advance(1.0);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_LT(source->Time(), 0.1f);
  EXPECT_TRUE(backend->voices[1].loop);
  source->Play();
  EXPECT_TRUE(backend->voices[1].stopped) << "a restart must not leave the old loop running";
  EXPECT_FALSE(backend->voices[2].stopped);
}

// Changed fields reach the backend on the next tick, not on assignment. The one-shot ends up at
// 0.4 * 0.5 = 0.2, and mute sends 0 to both voices.
TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsAlreadyPlaying) {
  source->clip = Clip("engine", 5.f);
  source->loop = true;
  source->Play();
  source->PlayOneShot(Clip("coin", 5.f), 0.5f);
  Advance(0.1);  // the source starts ticking
  source->volume = 0.4f;
  Advance(0.05);
  EXPECT_FLOAT_EQ(backend->voices[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(backend->voices[2].volume, 0.2f) << "a one-shot keeps its own scale";
  source->mute = true;
  Advance(0.05);
  EXPECT_FLOAT_EQ(backend->voices[1].volume, 0.f);
  EXPECT_FLOAT_EQ(backend->voices[2].volume, 0.f);
}

TEST_F(AudioSourceTest, OneShotsLayerWithoutTouchingTheClip) {
  source->clip = Clip("engine", 5.f);
  source->Play();
  source->PlayOneShot(Clip("glass", 0.1f), 1.f);
  source->PlayOneShot(Clip("glass", 0.1f), 1.f);
  source->PlayOneShot(nullptr, 1.f);  // ignored with a warning
  EXPECT_EQ(source->OneShotsPlaying(), 2);
  Advance(0.3);
  EXPECT_EQ(source->OneShotsPlaying(), 0);
  EXPECT_TRUE(source->IsPlaying());
}

// Deactivating stops the clip and the one-shot at once, without a tick, whereas Destroy needs the
// tick that follows. The sound started after reactivation is the third voice.
TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEverything) {
  source->clip = Clip("engine", 5.f);
  source->Play();
  source->PlayOneShot(Clip("bomb", 5.f));
  source->gameObject.SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(backend->voices[1].stopped);
  EXPECT_TRUE(backend->voices[2].stopped);
  source->gameObject.SetActive(true);
  source->Play();
  engine.Destroy(source->gameObject);
  engine.Tick(0.02);
  EXPECT_TRUE(backend->voices[3].stopped);
}

TEST(AudioSourceHeadless, PlayOnAwakeUsesTheSilentBackend) {
  Engine engine;  // no backend installed: the silent one is made on demand
  auto& object = engine.CreateObject("music");
  {
    // The source starts when the scope closes, after its clip and flags have been set, so the one
    // history entry already carries the loop flag.
    Engine::BuildScope build(engine);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = ClipLibrary::Of(engine).Get("music");
    source.loop = true;
    source.playOnAwake = true;
  }
  auto* silent = dynamic_cast<NullAudioBackend*>(&AudioBackend::Of(engine));
  ASSERT_NE(silent, nullptr);
  ASSERT_EQ(silent->History().size(), 1u);
  EXPECT_EQ(silent->History()[0].clip, "music");
  EXPECT_TRUE(silent->History()[0].loop);
}

}  // namespace
}  // namespace engine
