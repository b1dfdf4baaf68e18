/*
 * Animation clips are played on UI objects, and the tests check both the values their curves write
 * and the events they raise. The fixture builds a bar with a needle, gives it a looping clip and
 * logs the number carried by each event. Time passes either through engine ticks, as in a running
 * game, or through direct Advance calls when a test needs one large step. Play, Stop and the
 * default clip decide whether that time moves the playhead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// The reward bar: a needle sweeping across five multiplier segments and back in 2 s,
// raising "RewardValue" with the multiplier as it enters each segment.
AnimationClip RewardBarClip() {
  AnimationClip clip;
  clip.name = "RewardBar";
  clip.length = 2.f;
  clip.loop = true;
  // The needle covers 800 units in each second, out and back. The last key equals the first, so
  // the loop has no jump.
  clip.curves.push_back({"Needle", UiProperty::AnchoredPositionX, {{0.f, -400.f}, {1.f, 400.f}, {2.f, -400.f}}});
  const int multipliers[] = {2, 3, 5, 3, 2, 3, 5, 3};
  // Events fall at 0, 0.25 and so on up to 1.75 s. There is none at 2 s, because that moment is
  // the start of the next loop and the event at 0 serves it.
  for (int i = 0; i < 8; ++i) clip.events.push_back(AnimationEvent::Call(0.25f * i, "RewardValue", multipliers[i]));
  return clip;
}

class RewardBar : public ::testing::Test {
 protected:
  RewardBar() {
    SceneObject& canvas = CreateCanvas(engine, "Result");
    RectTransform& bar = CreateUiObject(engine, "rewardBar", canvas.transform, UiLayout::Anchored({0.5f, 0.5f}, {}, {800.f, 80.f}));
    // The name must match the one in the clip's curve, which is how the animator on the bar finds
    // this child.
    needle = &CreateUiObject(engine, "Needle", bar.transform, UiLayout::Anchored({0.5f, 0.5f}, {}, {10.f, 100.f}));
    animator = &bar.gameObject.AddComponent<Animator>();
    animator->AddClip(RewardBarClip());
    animator->AddEventHandler("RewardValue", [this](const AnimationEvent& e) { factors.push_back(e.intParameter); });
  }
  Engine engine;
  RectTransform* needle = nullptr;
  Animator* animator = nullptr;
  std::vector<int> factors;
};

TEST_F(RewardBar, EachSegmentRaisesItsEventOnceAndInOrder) {
  ASSERT_TRUE(animator->Play("RewardBar"));
  for (int frame = 0; frame < 25; ++frame) engine.Tick(0.02);
  // 25 ticks make 0.5 s, and -400 + 800 * 0.5 = 0.
  EXPECT_NEAR(needle->AnchoredPosition().x, 0.f, 0.5f) << "half way across at 0.5 s";
  // The extra tick past 1.0 s keeps rounding of the summed time from deciding whether the event at
  // 1.0 has fired.
  for (int frame = 0; frame < 26; ++frame) engine.Tick(0.02);  // 1.02 s: segments at 0 .. 1.0
  EXPECT_EQ(factors, (std::vector<int>{2, 3, 5, 3, 2}));
}

TEST_F(RewardBar, LongFramesAndLoopsMissNoSegment) {
  // One frame jumps 0.6 s at a time (under the engine's frame cap): still every segment
  // passed fires, once, in order, and the loop starts over at its first segment.
  ASSERT_TRUE(animator->Play("RewardBar"));
  // The first pass raises all eight events; the remaining 0.4 s of the second pass adds those at 0
  // and 0.25, which are 2 and 3. The fourth step crosses the loop point and must fire events on
  // both sides of it.
  for (int frame = 0; frame < 4; ++frame) animator->Advance(0.6f);  // 2.4 s
  EXPECT_EQ(factors, (std::vector<int>{2, 3, 5, 3, 2, 3, 5, 3, 2, 3}));
  EXPECT_NEAR(animator->PlayheadTime(), 0.4f, 1e-4f);
}

TEST_F(RewardBar, StoppingFreezesTheMultiplierAndTheNeedle) {
  ASSERT_TRUE(animator->Play("RewardBar"));
  for (int frame = 0; frame < 30; ++frame) engine.Tick(0.02);  // 0.6 s
  animator->Stop();
  const float frozenAt = needle->AnchoredPosition().x;
  for (int frame = 0; frame < 60; ++frame) engine.Tick(0.02);
  EXPECT_EQ(factors, (std::vector<int>{2, 3, 5}));
  EXPECT_FLOAT_EQ(needle->AnchoredPosition().x, frozenAt);
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(RewardBar, HandlerThatStopsTheBarEndsTheFrameThere) {
  // This handler joins the fixture's own for the same event, so the 5 is still logged. The step of
  // 1.9 s reaches past all eight events, so the animator must notice the stop between events and
  // drop the five that remain.
  animator->AddEventHandler("RewardValue", [this](const AnimationEvent& e) {
    if (e.intParameter == 5) animator->Stop();
  });
  ASSERT_TRUE(animator->Play("RewardBar"));
  animator->Advance(1.9f);
  EXPECT_EQ(factors, (std::vector<int>{2, 3, 5}));
}

TEST_F(RewardBar, ShownScreenPlaysTheDefaultClipFromTheStart) {
  animator->defaultClip = "RewardBar";
  // Hiding and showing the object is what starts the default clip here; Play is not called before
  // the tick.
  animator->gameObject.SetActive(false);
  animator->gameObject.SetActive(true);
  engine.Tick(0.02);
  EXPECT_EQ(factors, (std::vector<int>{2})) << "the event at time 0 fires on the first frame";
  EXPECT_FALSE(animator->Play("NoSuchClip"));
  EXPECT_TRUE(animator->IsPlaying()) << "an unknown clip leaves the current one running";
}

TEST_F(RewardBar, DefaultClipSetAfterTheComponentWasAddedStillPlays) {
  animator->defaultClip = "RewardBar";  // the fixture added the component on a shown object
  engine.Tick(0.02);
  // The second frame shows that the default clip starts once: a restart would log another 2.
  engine.Tick(0.02);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(factors, (std::vector<int>{2}));
}

TEST(AnimatorCurves, DriveFillAmountsAndStopAtTheEndOfAOneShotClip) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Result");
  Image& card = CreateImage(engine, "card", canvas.transform, {});
  card.type = ImageType::Filled;
  AnimationClip fill{"Fill", 1.f, false, {{"", UiProperty::FillAmount, {{0.f, 0.f}, {1.f, 1.f}}}}, {}};
  auto& animator = card.gameObject.AddComponent<Animator>();
  animator.AddClip(fill);
  ASSERT_TRUE(animator.Play("Fill"));
  animator.Advance(0.25f);
  EXPECT_FLOAT_EQ(card.FillAmount(), 0.25f);
  // The step goes far beyond the 1 s clip. Without looping, the curve is held at its last key and
  // the animator stops, where a looping clip would wrap round.
  animator.Advance(5.f);
  EXPECT_FLOAT_EQ(card.FillAmount(), 1.f);
  EXPECT_FALSE(animator.IsPlaying());

  // The final true makes the curve stepped: a key's value holds until the time of the next key. At
  // 0.49 a blended curve would already be near 0.02. Past the last key the last value stays.
  AnimationCurve stepped{"", UiProperty::ColorA, {{0.f, 1.f}, {0.5f, 0.f}, {1.f, 1.f}}, true};
  EXPECT_FLOAT_EQ(stepped.Evaluate(0.49f), 1.f);
  EXPECT_FLOAT_EQ(stepped.Evaluate(0.5f), 0.f);
  EXPECT_FLOAT_EQ(stepped.Evaluate(7.f), 1.f);
}

}  // namespace
}  // namespace engine
