#pragma once
// Words painted into a texture, for signs in the world (the finish banner): the UI's font
// rasterised once on the CPU. Without the font the texture is the plain background, so a
// headless run or a machine without the font builds the same scene.
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A `width` × `height` texture of `paper` with `text` centred on it in `ink`, its letters
/// `letterHeight` (0..1) of the texture's height.
TexturePtr MakeTextTexture(std::string_view text, const Vec4& ink, const Vec4& paper, int width, int height,
                           float letterHeight = 0.7f);

}  // namespace engine
