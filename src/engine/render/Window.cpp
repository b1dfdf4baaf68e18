#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool ownsVideo = false;
};

std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string* error) {
  const auto fail = [&](const char* what) -> std::unique_ptr<Window> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  // EGL is how phones make a GL ES context; asking for it on desktop too keeps one path.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  auto impl = std::make_unique<Impl>();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
    impl->ownsVideo = true;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
  auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
  if (!window->impl_->window) return fail("cannot open a window");
  window->impl_->context = SDL_GL_CreateContext(window->impl_->window);
  if (!window->impl_->context) return fail("no OpenGL ES 3.0 context");
  SDL_GL_MakeCurrent(window->impl_->window, window->impl_->context);
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

#ifdef __EMSCRIPTEN__
// The page's loop is the browser's: after each frame the game hands control back until the
// browser is ready for the next one (the build is asyncified), so the same frame loop runs
// natively and in a tab, and the canvas shows each frame as it is drawn.
EM_ASYNC_JS(void, WaitForBrowserFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });
#endif

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(impl_->window);
#ifdef __EMSCRIPTEN__
  WaitForBrowserFrame();
#endif
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

void* Window::NativeHandle() const { return impl_->window; }

}  // namespace engine
