/*
 * Uploads the UI's triangles to OpenGL ES and draws them run by run over the frame. Draw has the
 * UI fill its list, lets UiGeometry turn it into vertices and runs, sets the GL state, uploads the
 * vertices once and then walks the runs in order, sending triangles to DrawRun and model views to
 * the caller's callback. Construction, drawing and destruction all need the GL context to be
 * current.
 */
#include "engine/render/UiPainter.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Shaders.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiPainter::UiPainter() : program_(shaders::kUiVertex, shaders::kUiFragment) {
  // Thrown before any GL object is generated, which matters because the destructor doesn't run
  // when a constructor throws.
  if (!program_.IsValid()) throw std::runtime_error("renderer: UI program: " + program_.Error());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glGenTextures(1, &fontTexture_);
  glBindVertexArray(vao_);
  // Has to be bound before the attribute calls: glVertexAttribPointer records the current array
  // buffer in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(UiPaintVertex);
  const auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  // Locations 0 to 3 must agree with the inputs of kUiVertex, and the sizes with the float counts
  // in UiPaintVertex.
  attribute(0, 2, offsetof(UiPaintVertex, position));
  attribute(1, 2, offsetof(UiPaintVertex, uv));
  attribute(2, 4, offsetof(UiPaintVertex, color));
  attribute(3, 4, offsetof(UiPaintVertex, shape));
  glBindVertexArray(0);
}

UiPainter::~UiPainter() {
  glDeleteTextures(1, &fontTexture_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void UiPainter::Draw(Engine& engine, const Vec2& screen, const ScreenOverlay& overlay, const std::string& notice,
                     FrameStats& stats, const ViewDrawer& drawView) {
  UiSystem& ui = Ui(engine);
  ui.BuildDrawList(list_);
  // The notice is laid out for the frame actually drawn, whatever size the UI was told.
  list_.screenSize = screen;
  // Null while the font isn't loaded; the geometry then leaves out the overlay's and the notice's
  // text.
  const FontAtlas* font = ui.Font().Loaded() ? &ui.Font() : nullptr;
  geometry_.Build(list_, overlay, notice, font);
  stats.widgets = geometry_.DrawnItems();
  // The widget count is stored before this return, so an empty screen reports zero.
  if (geometry_.Runs().empty()) return;

  const auto& vertices = geometry_.Vertices();
  BeginUiState(screen, font);
  // Relies on BeginUiState having bound the buffer. The whole list is uploaded once, and the runs
  // index into it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiPaintVertex)), vertices.data(),
               GL_STREAM_DRAW);
  for (const UiPaintRun& run : geometry_.Runs()) {
    if (!run.view) {
      DrawRun(run, stats);
      continue;
    }
    if (!drawView) continue;
    // A scissor left on by the previous run would otherwise cut into the view.
    glDisable(GL_SCISSOR_TEST);
    drawView(*run.view, run.viewRect, run.clipped ? run.clip : UiRect::Unbounded());
    // The scene pass took over the GL state: pick the UI's back up for the runs after it.
    BeginUiState(screen, font);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void UiPainter::BeginUiState(const Vec2& screen, const FontAtlas* font) {
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), screen.x, screen.y);
  glUniform1i(program_.Uniform("uGlyphs"), 0);
  glActiveTexture(GL_TEXTURE0);
  // Bound before BindFont, whose upload goes to whichever texture is current.
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  if (font) BindFont(*font);
  glBindVertexArray(vao_);
  // The array buffer binding isn't part of the vertex array's state, so glBufferData needs it set
  // separately.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void UiPainter::DrawRun(const UiPaintRun& run, FrameStats& stats) {
  if (run.clipped) {
    glEnable(GL_SCISSOR_TEST);
    // Scissor coordinates start at the bottom left like the UI's pixels, so y needs no flip.
    glScissor(static_cast<GLint>(std::floor(run.clip.x)), static_cast<GLint>(std::floor(run.clip.y)),
              static_cast<GLsizei>(std::ceil(run.clip.width)), static_cast<GLsizei>(std::ceil(run.clip.height)));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  ++stats.drawCalls;
}

void UiPainter::BindFont(const FontAtlas& font) {
  // Uploads only for a different atlas or a new version, so the repeated BeginUiState calls within
  // a frame stay cheap.
  if (uploadedFont_ == &font && fontVersion_ == font.Version()) return;
  // Coverage rows are packed one byte per pixel. With the default alignment of 4, a 510-wide atlas
  // would be read as if its rows were 512 bytes long, skewing the glyphs.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.Width(), font.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               font.Coverage().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  uploadedFont_ = &font;
  fontVersion_ = font.Version();
}

}  // namespace engine
