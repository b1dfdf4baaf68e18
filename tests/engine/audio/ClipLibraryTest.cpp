/*
 * Checks the samples of the built-in clips directly, without playing them: length, loudness, clean
 * ends and repeatability.
 */
#include "engine/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ClipLibrary, HasEveryGameSoundAudibleAndInRange) {
  const ClipLibrary library;
  for (const char* name : {"engine", "crash", "glass", "hammer", "press", "bomb", "coin", "win", "click", "upgrade", "music"}) {
    SCOPED_TRACE(name);
    const AudioClipPtr clip = library.Get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.02f);
    float peak = 0.f;
    for (const float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.05f) << "silent clip";
  }
  EXPECT_EQ(library.Get("no such sound"), nullptr);
}

TEST(ClipLibrary, EngineLoopJoinsWithoutAClickAndOneShotsFadeOut) {
  const ClipLibrary library;
  const auto& loop = library.Get("engine")->samples;
  ASSERT_GT(loop.size(), 2u);
  // The step across the loop point is no larger than an ordinary step inside the clip.
  float largestStep = 0.f;
  for (std::size_t i = 1; i < loop.size(); ++i) largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
  // The one percent of slack allows for float rounding. A larger jump from the last sample back to
  // the first would be heard on each round of the loop.
  EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep * 1.01f);
  for (const char* name : {"crash", "coin", "win", "click"}) {
    const auto& s = library.Get(name)->samples;
    EXPECT_LT(std::abs(s.back()), 0.01f) << name << " ends in silence";
    EXPECT_LT(std::abs(s.front()), 0.01f) << name << " starts from silence";
  }
}

// Compares samples for exact equality between two libraries built separately, so any unseeded
// randomness in making a clip would fail here.
TEST(ClipLibrary, SoundsAreTheSameEveryRun) {
  const ClipLibrary a, b;
  for (const auto& name : a.Names()) EXPECT_EQ(a.Get(name)->samples, b.Get(name)->samples) << name;
}

}  // namespace
}  // namespace engine
