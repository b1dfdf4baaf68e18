#pragma once
// The SDL window with its OpenGL ES 3.0 context. Open() also starts SDL's video; the
// input backend pumps the same window's events.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/WindowConfig.h"

namespace engine {

class Window {
 public:
  /// Opens a window and makes its GL ES 3.0 context current; null (with `error` set)
  /// when there is no display or no GL ES 3 driver.
  static std::unique_ptr<Window> Open(const WindowConfig& config, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size of the drawable area in pixels (can differ from the window size on HiDPI).
  Vec2 DrawableSize() const;
  /// Shows the frame just drawn.
  void SwapBuffers();
  void SetTitle(const std::string& title);
  /// The SDL_Window*, for backends that need it.
  void* NativeHandle() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
