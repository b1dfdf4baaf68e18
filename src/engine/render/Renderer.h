#pragma once
// Draws the engine's scene and UI once per frame. The window build installs the GLES
// renderer, headless runs the null one; the game itself never talks to either. All UI
// state lives in the UI components, so both leave it exactly the same.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Draws the current frame of `engine` (the scene from the main camera, then the UI).
  virtual void RenderFrame(Engine& engine) = 0;
  /// Saves the last rendered frame as a PNG; false when there is nothing to save.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  /// Size of what is drawn, in pixels.
  virtual Vec2 ScreenSize() const = 0;
  const FrameStats& Stats() const { return stats_; }

  /// Text of the short on-screen notice to draw over everything this frame (empty: none).
  /// The app points it at the device's toast service.
  std::function<std::string()> noticeText;
  /// Boxes to draw over the UI and under the notice this frame; the app points it at the
  /// ad SDKs' screen (banners, full-screen ads).
  std::function<ScreenOverlay()> overlay;

  /// Gives `renderer` to the engine and draws with it in every frame's render phase.
  static Renderer& Install(Engine& engine, std::unique_ptr<Renderer> renderer);
  /// The installed renderer, or null.
  static Renderer* Of(const Engine& engine);

 protected:
  FrameStats stats_;
};

}  // namespace engine
