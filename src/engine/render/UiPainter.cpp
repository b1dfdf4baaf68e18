#include "engine/render/UiPainter.h"

#include <GLES3/gl3.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/Shaders.h"

namespace engine {

UiPainter::UiPainter() : program_(shaders::kUiVertex, shaders::kUiFragment), glyphs_(GlyphAtlas::LoadDefault()) {
  if (!program_.IsValid()) log::Error("renderer: UI program: " + program_.Error());
  if (!glyphs_) log::Warning("renderer: DejaVu Sans not found, texts are not drawn");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

UiPainter::~UiPainter() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
  if (glyphTexture_) glDeleteTextures(1, &glyphTexture_);
}

void UiPainter::Draw(Engine& engine, const Vec2& screen, GpuTextureCache& textures, const std::string& notice,
                     FrameStats& stats) {
  vertices_.clear();
  runs_.clear();
  if (!notice.empty()) Notice(notice, screen);
  Flush(screen, textures, stats);
}

void UiPainter::Quad(const Vec2& min, const Vec2& max, const Vec4& color, Source source, const Vec2& uvMin,
                     const Vec2& uvMax) {
  if (runs_.empty() || runs_.back().source != source) runs_.push_back(Run{source, vertices_.size(), 0});
  const Vertex corners[4] = {{min, uvMin, color},
                             {Vec2(max.x, min.y), Vec2(uvMax.x, uvMin.y), color},
                             {max, uvMax, color},
                             {Vec2(min.x, max.y), Vec2(uvMin.x, uvMax.y), color}};
  for (const int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
  runs_.back().count += 6;
}

void UiPainter::Text(const std::string& text, const Vec2& centre, float height, const Vec4& color) {
  if (!glyphs_ || text.empty()) return;
  const float scale = height / glyphs_->PixelHeight();
  const float width = glyphs_->Measure(text) * scale;
  const Vec2 origin(centre.x - width * 0.5f, centre.y - glyphs_->Ascent() * scale * 0.5f);
  for (const auto& q : glyphs_->Layout(text, origin, scale)) Quad(q.min, q.max, color, Source::Glyphs, q.uvMin, q.uvMax);
}

void UiPainter::Notice(const std::string& notice, const Vec2& screen) {
  // A dark pill low on the screen, sized to its text, like a phone's toast.
  const float textHeight = std::max(14.f, screen.y * 0.022f);
  const float textWidth = glyphs_ ? glyphs_->Measure(notice) * textHeight / glyphs_->PixelHeight() : 0.f;
  const Vec2 centre(screen.x * 0.5f, screen.y * 0.12f);
  const Vec2 half(std::min(screen.x * 0.45f, textWidth * 0.5f + textHeight), textHeight * 1.1f);
  Quad(centre - half, centre + half, Vec4(0.1f, 0.1f, 0.1f, 0.82f));
  Text(notice, centre, textHeight, Vec4(1.f));
}

void UiPainter::BindGlyphs() {
  if (!glyphTexture_) glGenTextures(1, &glyphTexture_);
  GpuTextureCache::BindRaw(glyphTexture_);
  if (glyphVersion_ == glyphs_->version) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs_->Width(), glyphs_->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               glyphs_->Bitmap().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glyphVersion_ = glyphs_->version;
}

void UiPainter::Flush(const Vec2& screen, GpuTextureCache& textures, FrameStats& stats) {
  if (vertices_.empty() || !program_.IsValid()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), screen.x, screen.y);
  glUniform1i(program_.Uniform("uTexture"), 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Run& run : runs_) {
    const bool glyphs = run.source == Source::Glyphs && glyphs_;
    if (glyphs) BindGlyphs();
    else textures.Bind(nullptr);
    glUniform1i(program_.Uniform("uAlphaOnly"), glyphs ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
