/*
 * Injects mouse, touch and key events and checks what reaches a UI button and what a behaviour can
 * poll during a frame. The fixture sets up an engine with one canvas and one button, whose presses
 * and releases are logged as "down" and "up". Injected events reach the button at once, without a
 * Tick, while per-frame flags and lifted touches are cleared only as frames pass. Tests of polled
 * state therefore mix injections with Tick, and tests of the button mostly need none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A behaviour that records, each frame, what the input looked like during the frame.
class PointerWatcher : public Behaviour {
 public:
  // Writes one string per frame: D for pressed, H for held, U for released, R for the Return key.
  // A frame without input gives an empty string.
  void Update() override {
    const Input& in = Input::Of(engine());
    frames.push_back(std::string(in.GetMouseButtonDown(0) ? "D" : "") + (in.GetMouseButton(0) ? "H" : "") +
                     (in.GetMouseButtonUp(0) ? "U" : "") + (in.GetKeyDown(KeyCode::Return) ? "R" : ""));
  }
  std::vector<std::string> frames;
};

class InputScene : public ::testing::Test {
 protected:
  InputScene()
      : hud(CreateCanvas(engine, "HUD")),
        pedal(CreateButton(engine, "raceBtn", hud.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 200.f}, {300.f, 300.f}))),
        input(Input::Of(engine)) {
    pedal.onPress.AddListener([this] { pedalLog.push_back("down"); });
    pedal.onRelease.AddListener([this] { pedalLog.push_back("up"); });
  }
  // Members are initialised in this order, and each step needs the earlier ones: the canvas needs
  // the engine, the button needs the canvas.
  Engine engine;
  SceneObject& hud;
  Button& pedal;
  Input& input;
  std::vector<std::string> pedalLog;
  // The button's anchor plus its offset: on a canvas 1080 wide, 0.5 * 1080 + 0 = 540 across and 0
  // + 200 = 200 up. The other point lies far above the 300-high button.
  const Vec2 onPedal{540.f, 200.f};
  const Vec2 offPedal{100.f, 1500.f};
};

using Strings = std::vector<std::string>;

TEST_F(InputScene, InjectedPointerGoesThroughHitTesting) {
  input.InjectMouseDown(offPedal);
  input.InjectMouseUp(offPedal);
  EXPECT_TRUE(pedalLog.empty());
  input.InjectMouseDown(onPedal);
  EXPECT_TRUE(pedal.IsPressed());
  input.InjectMouseUp(onPedal);
  EXPECT_EQ(pedalLog, (Strings{"down", "up"}));
}

TEST_F(InputScene, FrameFlagsLastExactlyOneFrame) {
  auto& watcher = engine.CreateObject("watcher").AddComponent<PointerWatcher>();
  input.InjectMouseDown(offPedal);
  engine.Tick(0.02);
  engine.Tick(0.02);
  input.InjectMouseUp(offPedal);
  input.InjectKeyDown(KeyCode::Return);
  engine.Tick(0.02);
  engine.Tick(0.02);
  // A tap that starts and ends between two frames is still seen as down and up.
  input.InjectTap(offPedal);
  engine.Tick(0.02);
  // The press frame has D and H, the next only H, and the release frame U together with Return.
  // The tap gives D and U without H, because the pointer is already up when the frame looks.
  EXPECT_EQ(watcher.frames, (Strings{"DH", "H", "UR", "", "DU"}));
}

TEST_F(InputScene, FingersWorkThePedalAndTheMouseButton) {
  input.InjectTouchDown(0, onPedal);
  input.InjectTouchDown(1, offPedal);
  EXPECT_TRUE(input.GetMouseButton(0)) << "the first finger stands in for the mouse";
  EXPECT_EQ(input.MousePosition(), onPedal);
  EXPECT_EQ(input.TouchCount(), 2);
  // Finger 1 does not take over as the mouse when finger 0 lifts, so the button reads as up while
  // PointerHeld stays true.
  input.InjectTouchUp(0, onPedal);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_TRUE(input.PointerHeld()) << "finger 1 is still down";
  input.InjectTouchUp(1, offPedal);
  EXPECT_FALSE(input.PointerHeld());
  engine.Tick(0.02);
  EXPECT_EQ(input.TouchCount(), 0) << "lifted fingers are gone after the frame";
  EXPECT_EQ(pedalLog, (Strings{"down", "up"}));
}

TEST_F(InputScene, CancelledFingerReleasesWithoutClick) {
  int clicks = 0;
  pedal.onClick.AddListener([&clicks] { ++clicks; });
  input.InjectTouchDown(0, onPedal);
  // A cancel still sends the release, or the pedal would stay stuck down, but it must not count as
  // a click.
  input.InjectTouchCancel(0);
  EXPECT_EQ(pedalLog, (Strings{"down", "up"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputScene, BoundKeysHoldThePedalAlongsideFingers) {
  input.BindKey(KeyCode::Space, pedal);
  input.BindKey(KeyCode::UpArrow, pedal);
  input.InjectKeyDown(KeyCode::Space);
  input.InjectKeyDown(KeyCode::Space);  // auto-repeat
  input.InjectTouchDown(0, onPedal);
  // The pedal counts as pressed while at least one source holds it. Space, its repeat and the
  // finger give a single "down", and "up" comes only when the finger lifts. UpArrow then adds the
  // second pair.
  input.InjectKeyUp(KeyCode::Space);
  EXPECT_TRUE(pedal.IsPressed()) << "the finger still holds it";
  input.InjectTouchUp(0, onPedal);
  input.InjectKeyDown(KeyCode::UpArrow);
  input.InjectKeyUp(KeyCode::UpArrow);
  EXPECT_EQ(pedalLog, (Strings{"down", "up", "down", "up"}));

  input.UnbindKey(KeyCode::Space);
  input.InjectKeyDown(KeyCode::Space);
  EXPECT_FALSE(pedal.IsPressed());
}

TEST_F(InputScene, WhileSomethingCapturesInputTheGameSeesNoneAndItGetsThePresses) {
  input.BindKey(KeyCode::Space, pedal);
  bool covered = true;
  // The predicate reads covered by reference, so the test can end the capture later by changing
  // the variable.
  input.captured = [&covered] { return covered; };
  std::vector<Vec2> presses;
  input.capturedPress = [&presses](const Vec2& at) { presses.push_back(at); };
  input.InjectMouseDown(onPedal);
  input.InjectMouseUp(onPedal);
  input.InjectTouchDown(0, onPedal);
  input.InjectTouchUp(0, onPedal);
  input.InjectKeyDown(KeyCode::Space);
  input.InjectKeyUp(KeyCode::Space);
  EXPECT_TRUE(pedalLog.empty());
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(presses.size(), 2u) << "the mouse press and the finger's";
  // Escape gets through while captured is still true, unlike the bound Space key above.
  input.InjectKeyDown(KeyCode::Escape);
  EXPECT_TRUE(input.QuitRequested()) << "leaving the app still works";

  covered = false;
  input.InjectTap(onPedal);
  EXPECT_EQ(pedalLog, (Strings{"down", "up"}));
}

TEST_F(InputScene, CoveredPedalIgnoresItsKeyAsItIgnoresFingers) {
  // The settings panel lies over the whole screen: Space must not start the race behind it.
  Image& settings = CreateImage(engine, "settingPanel", hud.transform, UiLayout::Stretch(), {0.f, 0.f, 0.f, 0.8f});
  input.BindKey(KeyCode::Space, pedal);
  input.InjectKeyDown(KeyCode::Space);
  input.InjectKeyUp(KeyCode::Space);
  EXPECT_TRUE(pedalLog.empty());
  settings.gameObject.SetActive(false);
  input.InjectKeyDown(KeyCode::Space);
  input.InjectKeyUp(KeyCode::Space);
  EXPECT_EQ(pedalLog, (Strings{"down", "up"}));
}

TEST_F(InputScene, LosingFocusLetsGoOfEverything) {
  int clicks = 0;
  pedal.onClick.AddListener([&clicks] { ++clicks; });
  input.BindKey(KeyCode::Space, pedal);
  input.InjectKeyDown(KeyCode::Space);
  input.InjectMouseDown(offPedal);
  // Drops the held key and the held pointer together. The pedal is released without its onClick
  // running.
  input.ReleaseAll();
  EXPECT_FALSE(pedal.IsPressed());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  EXPECT_EQ(clicks, 0) << "a lost focus is no tap";
}

TEST_F(InputScene, EscapeAsksToQuit) {
  EXPECT_FALSE(input.QuitRequested());
  input.InjectKeyDown(KeyCode::Escape);
  EXPECT_TRUE(input.QuitRequested());
}

TEST_F(InputScene, BindingToADestroyedButtonIsHarmless) {
  input.BindKey(KeyCode::Space, pedal);
  engine.Destroy(pedal.gameObject);
  // Destroy takes effect at the end of the frame, so the Tick is needed before the key meets a
  // binding whose button is gone. From here on pedal must not be used.
  engine.Tick(0.02);
  input.InjectKeyDown(KeyCode::Space);
  input.InjectKeyUp(KeyCode::Space);
  EXPECT_TRUE(pedalLog.empty());
}

}  // namespace
}  // namespace engine
