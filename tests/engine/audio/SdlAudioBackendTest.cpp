#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/ClipLibrary.h"

namespace engine {
namespace {

// SDL's dummy driver mixes into nothing, so the real backend runs without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    backend = SdlAudioBackend::Open(&error);
    if (!backend) GTEST_SKIP() << error;
  }
  ClipLibrary clips;
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, StaleVoicesCannotTouchTheSoundThatReusedTheirChannel) {
  const auto first = backend->Play(clips.Get("engine"), 1.f, true);
  ASSERT_NE(first, 0u);
  const int channel = static_cast<int>(first & 0xFF);
  backend->Stop(first);
  const auto second = backend->Play(clips.Get("engine"), 0.5f, true);
  ASSERT_NE(second, 0u);
  ASSERT_NE(second, first);
  ASSERT_EQ(static_cast<int>(second & 0xFF), channel) << "the freed channel is taken again";
  // A source still holding the old id (its sound ended) turns it down or stops it.
  backend->SetVolume(first, 0.f);
  backend->Stop(first);
  EXPECT_EQ(Mix_Playing(channel), 1) << "the new sound must play on";
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  backend->Stop(second);
  EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(SdlAudioBackendTest, EmptyOrMissingClipsPlayNothing) {
  EXPECT_EQ(backend->Play(nullptr, 1.f, false), 0u);
  EXPECT_EQ(backend->Play(std::make_shared<AudioClip>(), 1.f, false), 0u);
  backend->Stop(0);
  backend->SetVolume(12345, 1.f);  // never handed out: ignored
}

TEST_F(SdlAudioBackendTest, ManySimultaneousSoundsDropTheExtraOnesQuietly) {
  int started = 0;
  for (int i = 0; i < 100; ++i) started += backend->Play(clips.Get("music"), 1.f, true) != 0 ? 1 : 0;
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 100) << "channels run out; the rest are dropped, not crashed on";
  backend->StopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace engine
