#pragma once
// The look of an image. The game ships no image files: a sprite is a shape the renderer
// draws (a rectangle, a rounded panel, a disc) or a named icon it knows how to draw
// ("lock", "coin", "car", ...). Screens swap sprites to show a state (a selected card,
// an owned car), and tests read the sprite's name back to check which state is shown.
#include <string>

namespace engine {

enum class SpriteShape {
  Rectangle,
  RoundedRectangle,  ///< corners rounded by `cornerRadius`
  Circle,            ///< an ellipse filling the rectangle
  Icon,              ///< the renderer's drawing named by `icon`
};

struct Sprite {
  std::string name;
  SpriteShape shape = SpriteShape::Rectangle;
  /// Corner radius as a fraction of the shorter side (0..0.5), for rounded rectangles.
  float cornerRadius = 0.15f;
  /// Which drawing an Icon sprite shows.
  std::string icon;

  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
