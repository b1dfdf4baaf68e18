#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A screen with two overlapping buttons ("under" first, so "over" draws on top of it) and
// a log of what each heard.
class ButtonScreen : public ::testing::Test {
 protected:
  ButtonScreen()
      : canvas(CreateCanvas(engine, "HUD")),
        under(CreateButton(engine, "under", canvas.transform, UiLayout::Anchored({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 400.f}))),
        over(CreateButton(engine, "over", canvas.transform, UiLayout::Anchored({0.5f, 0.5f}, {100.f, 0.f}, {200.f, 200.f}), "GO")) {
    Listen(under, "under");
    Listen(over, "over");
  }
  void Listen(Button& b, const std::string& name) {
    b.onPress.AddListener([this, name] { heard.push_back(name + " press"); });
    b.onRelease.AddListener([this, name] { heard.push_back(name + " release"); });
    b.onClick.AddListener([this, name] { heard.push_back(name + " click"); });
  }
  void Tap(Vec2 at) {
    Ui(engine).PointerDown(0, at);
    Ui(engine).PointerUp(0, at);
  }

  Engine engine;
  SceneObject& canvas;
  Button& under;
  Button& over;
  std::vector<std::string> heard;
  const Vec2 onBoth{640.f, 960.f};    // inside both buttons
  const Vec2 onUnderOnly{400.f, 960.f};
};

using Strings = std::vector<std::string>;

TEST_F(ButtonScreen, TapReachesTheTopmostButtonOnly) {
  Tap(onBoth);
  EXPECT_EQ(heard, (Strings{"over press", "over release", "over click"}));
  heard.clear();
  Tap(onUnderOnly);
  EXPECT_EQ(heard, (Strings{"under press", "under release", "under click"}));
}

TEST_F(ButtonScreen, AnUnusableButtonTakesNoClickAndStillCoversWhatIsBelow) {
  over.SetInteractable(false);
  Tap(onBoth);
  EXPECT_TRUE(heard.empty()) << "a greyed-out button must not pass the tap to the one below";
  EXPECT_FALSE(over.Click());

  // Hidden, it no longer covers anything.
  over.gameObject.SetActive(false);
  Tap(onBoth);
  EXPECT_EQ(heard, (Strings{"under press", "under release", "under click"}));
}

TEST_F(ButtonScreen, LabelsAndNonTargetsLetTapsThrough) {
  // The label child of "over" covers its middle; taps on it are the button's.
  Image& glass = CreateImage(engine, "glass", canvas.transform, UiLayout::Stretch(), {1.f, 1.f, 1.f, 0.2f});
  glass.raycastTarget = false;
  Tap(onBoth);
  EXPECT_EQ(heard, (Strings{"over press", "over release", "over click"}));
  heard.clear();
  glass.raycastTarget = true;
  Tap(onBoth);
  EXPECT_TRUE(heard.empty()) << "a full-screen panel blocks the buttons under it";
}

TEST_F(ButtonScreen, ReleaseOffTheButtonEndsTheHoldWithoutAClick) {
  Ui(engine).PointerDown(0, onBoth);
  Ui(engine).PointerMove(0, {20.f, 20.f});
  Ui(engine).PointerUp(0, {20.f, 20.f});
  EXPECT_EQ(heard, (Strings{"over press", "over release"}));
}

TEST_F(ButtonScreen, HeldButtonPressesAndReleasesInPairs) {
  // A finger and the script hold the pedal together: one press, one release.
  Ui(engine).PointerDown(0, onBoth);
  EXPECT_TRUE(over.Press());
  EXPECT_FALSE(over.Press()) << "the script already holds it";
  Ui(engine).PointerUp(0, onBoth);
  EXPECT_TRUE(over.IsPressed());
  EXPECT_TRUE(over.Release());
  EXPECT_FALSE(over.Release()) << "nothing left to release";
  EXPECT_EQ(heard, (Strings{"over press", "over click", "over release", "over click"}))
      << "each lift over the button taps it; only the last one releases it";
}

TEST_F(ButtonScreen, UnusableWhileHeldStillLiftsButDoesNotClick) {
  ASSERT_TRUE(over.Press());
  over.SetInteractable(false);
  EXPECT_TRUE(over.Release());
  EXPECT_EQ(heard, (Strings{"over press", "over release"}));
}

TEST_F(ButtonScreen, HiddenWhileHeldForgetsTheHold) {
  // The finish hides the in-play buttons with the pedal still down; the car must not get
  // a late release from a button nobody can see.
  Ui(engine).PointerDown(0, onBoth);
  over.gameObject.SetActive(false);
  Ui(engine).PointerUp(0, onBoth);
  over.gameObject.SetActive(true);
  EXPECT_FALSE(over.IsPressed());
  EXPECT_EQ(heard, (Strings{"over press"}));
}

TEST_F(ButtonScreen, ScriptedClickTellsWhyItDidNothing) {
  struct Case {
    const char* name;
    void (*setUp)(Button&);
    const char* reason;
  };
  const Case cases[] = {
      {"usable", [](Button&) {}, ""},
      {"hidden parent", [](Button& b) { b.transform.Parent()->Owner().SetActive(false); }, "inactive"},
      {"disabled", [](Button& b) { b.SetEnabled(false); }, "disabled"},
      {"unusable", [](Button& b) { b.SetInteractable(false); }, "not interactable"},
  };
  for (const Case& c : cases) {
    Engine e;
    SceneObject& hud = CreateCanvas(e, "HUD");
    Button& b = CreateButton(e, "noThanksBtn", hud.transform, {});
    int clicks = 0;
    b.onClick.AddListener([&clicks] { ++clicks; });
    c.setUp(b);
    const bool usable = std::string(c.reason).empty();
    EXPECT_EQ(b.Click(), usable) << c.name;
    EXPECT_EQ(clicks, usable ? 1 : 0) << c.name;
    EXPECT_STREQ(b.UnusableReason(), c.reason) << c.name;
  }
}

TEST_F(ButtonScreen, ListenerThatDisablesItsButtonSpendsTheTap) {
  // A pay-out button turns itself off in its click; a second tap in the same frame is lost.
  int payouts = 0;
  over.onClick.AddListener([&] {
    ++payouts;
    over.SetInteractable(false);
  });
  Tap(onBoth);
  Tap(onBoth);
  EXPECT_EQ(payouts, 1);
}

}  // namespace
}  // namespace engine
