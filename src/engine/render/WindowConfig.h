#pragma once
// How the game window opens. Portrait 9:16 by default, like the phones it is made for.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WindowConfig {
  std::string title = "PedalRush";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;  ///< open off screen (smoke tests, screenshots)

  /// Reads "WxH" (e.g. "720x1280"); nullopt for anything else or sizes outside 64..16384.
  static std::optional<WindowConfig> FromSize(std::string_view size);
};

}  // namespace engine
