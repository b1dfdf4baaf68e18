#pragma once
// Draws the screen-space layer: UI canvases and the on-screen notice. Everything is
// gathered into one vertex list of pixel-space quads and drawn in as few calls as the
// texture changes allow.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Engine;
class GpuTextureCache;

class UiPainter {
 public:
  UiPainter();
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  /// Draws the UI of `engine` and then `notice` (when not empty) over a `screen`-sized frame.
  void Draw(Engine& engine, const Vec2& screen, GpuTextureCache& textures, const std::string& notice,
            FrameStats& stats);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  enum class Source { White, Glyphs };
  struct Run {
    Source source;
    std::size_t first;
    std::size_t count;
  };

  void Quad(const Vec2& min, const Vec2& max, const Vec4& color, Source source = Source::White,
            const Vec2& uvMin = Vec2(0.f), const Vec2& uvMax = Vec2(1.f));
  void Text(const std::string& text, const Vec2& centre, float height, const Vec4& color);
  void Notice(const std::string& notice, const Vec2& screen);
  void Flush(const Vec2& screen, GpuTextureCache& textures, FrameStats& stats);
  void BindGlyphs();

  ShaderProgram program_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  unsigned glyphTexture_ = 0;
  std::uint64_t glyphVersion_ = 0;
  unsigned vao_ = 0, buffer_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace engine
