#include "app/WindowRun.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/GameSession.h"
#include "app/StartMarks.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiShowcase.h"
#include "platform/ads/AdSimulation.h"
#include "platform/device/OpenUrl.h"
#include "platform/device/Toast.h"
#include "platform/device/Vibration.h"

namespace app {

namespace {

constexpr double kLongestFrame = 0.1;  // a stall (window drag, debugger) is not game time

int RunFramesHeadless(GameSession& session) {
  session.Boot();
  const long frames = session.Options().frames.value_or(600);
  for (long frame = 0; frame < frames; ++frame) session.StepFrame();
  return 0;
}

// While an ad holds the screen every tap on the window is the ad's, and whatever the game
// held when the ad came up is let go, as a phone cancels the touches of an app it covers.
// Returns what the window loop runs before each frame's input.
std::function<void()> RouteTapsToAds(engine::Engine& engine, engine::Renderer& renderer) {
  auto* phone = engine.services.Get<platform::AdSimulation>();
  if (!phone) return [] {};
  auto& input = engine::Input::Of(engine);
  input.captured = [phone] { return phone->CoversGame(); };
  input.capturedPress = [phone, &renderer](const engine::Vec2& at) { phone->Screen().Press(at, renderer.ScreenSize()); };
  return [phone, &input, wasCovered = false]() mutable {
    const bool covered = phone->CoversGame();
    if (covered && !wasCovered) {
      input.captured = nullptr;
      input.ReleaseAll();
      input.captured = [phone] { return phone->CoversGame(); };
    }
    wasCovered = covered;
  };
}

// The window build's device services replace the headless ones the session started with.
void UseRealDevices(engine::Engine& engine) {
  engine.services.Own(std::make_unique<platform::Vibration>(true));
  engine.services.Own(std::make_unique<platform::OpenUrl>(true));
}

// Opening the sound device can take a while on a desktop's sound server; the splash is
// silent, so the window loop does it once the first frame is on screen.
void OpenSound(engine::Engine& engine) {
  std::string error;
  if (auto audio = engine::SdlAudioBackend::Open(&error)) {
    engine::AudioBackend::Install(engine, std::move(audio));
  } else {
    engine::log::Warning(error + ": playing without sound");
  }
}

bool InstallRenderer(engine::Engine& engine, engine::Window& window) {
  try {
    auto& renderer = engine::Renderer::Install(engine, std::make_unique<engine::GlesRenderer>(window));
    renderer.noticeText = [&engine] {
      const auto* toast = engine.services.Get<platform::Toast>();
      return toast ? toast->Message() : std::string();
    };
    renderer.overlay = [&engine, &renderer] {
      auto* phone = engine.services.Get<platform::AdSimulation>();
      return phone ? phone->Screen().Draw(renderer.ScreenSize()) : engine::ScreenOverlay{};
    };
    return true;
  } catch (const std::exception& e) {
    engine::log::Error(e.what());
    return false;
  }
}

// The window of the run with its renderer and the window build's devices; null (and why,
// then what the run does instead) when the desktop gives none.
std::unique_ptr<engine::Window> OpenGameWindow(GameSession& session, const std::string& otherwise) {
  const AppOptions& options = session.Options();
  engine::WindowConfig config;
  config.width = options.windowWidth;
  config.height = options.windowHeight;
  std::string error;
  auto window = engine::Window::Open(config, &error);
  if (!window || !InstallRenderer(session.Engine(), *window)) {
    engine::log::Warning("no window (" + error + "): " + otherwise);
    return nullptr;
  }
  UseRealDevices(session.Engine());
  return window;
}

// GL objects must go while their context still exists, and the ads' tap routing points at
// the window's renderer: both go back to headless ones before the window closes.
void CloseRenderer(engine::Engine& engine) {
  engine::Input::Of(engine).capturedPress = nullptr;
  const engine::Vec2 size = engine::Renderer::Of(engine)->ScreenSize();
  engine::Renderer::Install(engine, std::make_unique<engine::NullRenderer>(size));
}

// The window smoke run photographs the renderer's showcase instead of the game's first
// scene (PEDALRUSH_WINDOW_SCENE=RenderShowcase), so it checks every drawing path even
// while a screen of the game is plain.
void Boot(GameSession& session) {
  const char* scene = std::getenv("PEDALRUSH_WINDOW_SCENE");
  if (!scene || std::string(scene) != "RenderShowcase") {
    session.Boot();
    return;
  }
  auto& engine = session.Engine();
  engine.scenes.RegisterBuilder("RenderShowcase", [](engine::Engine& e) {
    engine::BuildRenderShowcase(e);
    engine::BuildUiShowcase(e);
  });
  engine.LoadSceneImmediate("RenderShowcase");
}

// Saves the frame just drawn when it is the one asked for; false when saving failed.
bool MaybeScreenshot(const AppOptions& options, long frame, engine::Renderer& renderer) {
  if (options.screenshot.empty() || frame != options.screenshotFrame) return true;
  if (!renderer.SaveScreenshot(options.screenshot)) {
    engine::log::Error("could not save the screenshot to " + options.screenshot);
    return false;
  }
  engine::log::Info("screenshot saved to " + options.screenshot);
  return true;
}

}  // namespace

int RunScriptInWindow(GameSession& session, const std::function<int()>& script) {
  const AppOptions& options = session.Options();
  engine::Engine& engine = session.Engine();
  auto window = OpenGameWindow(session, "running the script headless");
  if (!window) return script();
  OpenSound(engine);
  engine::SdlInputBackend input(engine, static_cast<SDL_Window*>(window->NativeHandle()));
  // Scripted frames keep the fixed length, so a script reads the same in a window as headless.
  auto& renderer = *engine::Renderer::Of(engine);
  const auto beforeInput = RouteTapsToAds(engine, renderer);
  session.SetFrameStep([&] {
    beforeInput();
    input.Pump();
    engine.Tick(options.frameDt);
    window->SwapBuffers();
  });
  // A screenshot draws the scene once more as it stands instead of advancing a frame:
  // stepping here made a window run drift a frame per screenshot from the same script
  // played headless. The picture is read back before the swap, while it is in the buffer.
  session.SetScreenshotTaker([&](const std::string& path) {
    renderer.RenderFrame(engine);
    const bool saved = renderer.SaveScreenshot(path);
    window->SwapBuffers();
    return saved;
  });
  const int exitCode = script();
  session.SetScreenshotTaker({});
  session.SetFrameStep({});
  CloseRenderer(engine);
  return exitCode;
}

int RunWindow(GameSession& session) {
  const AppOptions& options = session.Options();
  engine::Engine& engine = session.Engine();
  auto window = OpenGameWindow(session, "running headless");
  if (!window) return RunFramesHeadless(session);
  // Input first: it tells the UI the window's size before the first scene lays out.
  engine::SdlInputBackend input(engine, static_cast<SDL_Window*>(window->NativeHandle()));
  Boot(session);

  auto& renderer = *engine::Renderer::Of(engine);
  const auto beforeInput = RouteTapsToAds(engine, renderer);
  int exitCode = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  StartMarks startMarks(std::cout);
  for (long frame = 1;; ++frame) {
    beforeInput();
    input.Pump();
    if (engine::Input::Of(engine).QuitRequested()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = std::min(kLongestFrame, static_cast<double>(now - last) / ticksPerSecond);
    last = now;
    // A screenshot run steps at the fixed frame length, so the same frame shows the same scene.
    engine.Tick(options.screenshot.empty() ? dt : options.frameDt);
    if (!MaybeScreenshot(options, frame, renderer)) exitCode = 1;
    window->SwapBuffers();
    if (frame == 1) OpenSound(engine);
    if (options.startMarks && startMarks.AfterFrameShown()) break;
    // A screenshot run ends once its picture is taken, unless --frames asks for more.
    if (!options.screenshot.empty() && frame >= options.screenshotFrame && !options.frames) break;
    if (options.frames && frame >= *options.frames) break;
  }
  CloseRenderer(engine);
  return exitCode;
}

}  // namespace app
