#pragma once
// The icons the UI can show without image files, drawn from a few shapes: "coin", "lock",
// "car", "star", "play", "video", "check", "cross", "bomb", "gear", "arrow", "heart",
// "home", "pause". An unknown name draws a plain rounded square, so a typo shows rather
// than vanishes.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiGeometry;

/// Appends the drawing of `icon` filling `rect`, tinted by `color`.
void AppendIcon(UiGeometry& out, std::string_view icon, const UiRect& rect, const Vec4& color);
/// The names AppendIcon draws.
const std::vector<std::string_view>& KnownIcons();

}  // namespace engine
