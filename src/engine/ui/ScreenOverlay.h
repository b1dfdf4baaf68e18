#pragma once
// A layer drawn over the game's UI by something outside the game (the ad SDKs' banners and
// full-screen ads): plain boxes with an optional line of text, in screen pixels (origin
// bottom-left, y up), in draw order. The on-screen notice still goes on top of it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct OverlayBox {
  UiRect rect{};
  Vec4 color{0.f};  ///< alpha 0: no box, only the text
  float cornerRadius = 0.f;
  std::string text{};
  float textSize = 16.f;
  Vec4 textColor{1.f};
  TextAlignment alignment = TextAlignment::Center;
};

using ScreenOverlay = std::vector<OverlayBox>;

}  // namespace engine
