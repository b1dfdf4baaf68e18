/*
 * Feeds hand-made SDL events to SdlInputBackend and checks what reaches the engine's Input and its
 * UI. The fixture opens a hidden 540 by 960 window before each test and closes it afterwards, and
 * each test builds its own Engine and backend on that window. Events go straight to Handle, so
 * neither SDL's event queue nor a frame step comes between an event and its effect.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// SDL's dummy video driver gives a real window without a display, so the conversion from
// SDL's top-left window points to our bottom-left pixels is tested as the game runs it.
class SdlWindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    window = SDL_CreateWindow("input", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    if (!window) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
  }
  void TearDown() override {
    // TearDown runs even when SetUp has skipped the test, so the window may still be null here.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Window* window = nullptr;
};

TEST_F(SdlWindowInput, ClicksAndFingersLandWhereTheyAreOnScreen) {
  Engine engine;
  SdlInputBackend backend(engine, window);
  EXPECT_EQ(Ui(engine).ScreenSize(), Vec2(540.f, 960.f));
  SceneObject& hud = CreateCanvas(engine, "HUD");
  // Bottom-left corner button: SDL sees it near the bottom of the window (large y).
  Button& reset = CreateButton(engine, "resetBtn", hud.transform, UiLayout::Anchored({0.f, 0.f}, {0.f, 0.f}, {200.f, 200.f}, {0.f, 0.f}));
  int clicks = 0;
  reset.onClick.AddListener([&clicks] { ++clicks; });

  backend.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 940));
  // The height is flipped against the window: 960 - 940 = 20. x passes through as it is.
  EXPECT_EQ(Input::Of(engine).MousePosition(), Vec2(20.f, 20.f));
  backend.Handle(MouseButton(SDL_MOUSEBUTTONUP, 20, 940));
  EXPECT_EQ(clicks, 1);

  backend.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20));  // top-left: not the button
  backend.Handle(MouseButton(SDL_MOUSEBUTTONUP, 20, 20));
  EXPECT_EQ(clicks, 1);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  // SDL gives fingers as fractions of the window: 0.95 of 960 is 912 from the top, so 48 from the
  // bottom, and 0.05 of 540 is 27 across, which is inside the 200 pixel button.
  finger.tfinger.x = 0.05f;
  finger.tfinger.y = 0.95f;
  backend.Handle(finger);
  ASSERT_EQ(Input::Of(engine).TouchCount(), 1);
  EXPECT_EQ(Input::Of(engine).Touches()[0].fingerId, 0) << "fingers are numbered from 0";
  EXPECT_NEAR(Input::Of(engine).Touches()[0].position.y, 48.f, 0.01f);
  finger.type = SDL_FINGERUP;
  backend.Handle(finger);
  // Lifting the finger over the button counts as a click, just as releasing the mouse does.
  EXPECT_EQ(clicks, 2);
}

TEST_F(SdlWindowInput, KeysAndQuit) {
  Engine engine;
  SdlInputBackend backend(engine, window);
  struct Case {
    int sdl;
    KeyCode key;
  };
  // Caps Lock stands for the keys without a mapping, which must come out as None.
  for (const Case c : {Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_UP, KeyCode::UpArrow}, Case{SDLK_RETURN, KeyCode::Return},
                       Case{SDLK_r, KeyCode::R}, Case{SDLK_LCTRL, KeyCode::LeftControl}, Case{SDLK_F5, KeyCode::F5},
                       Case{SDLK_CAPSLOCK, KeyCode::None}}) {
    EXPECT_EQ(SdlInputBackend::TranslateKey(c.sdl), c.key) << c.sdl;
  }
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  backend.Handle(key);
  EXPECT_TRUE(Input::Of(engine).QuitRequested());
}

}  // namespace
}  // namespace engine
