/*
 * Draws a frame with OpenGL ES 3: clear, sky and main-camera meshes first, then the UI, which
 * calls back into DrawView wherever a model view sits in a panel. Both mesh paths go through
 * DrawMeshes, which collects batches, uploads their instances into one shared buffer and issues
 * one instanced call per batch. The batcher, instance list and buffer are shared, so each pass
 * overwrites the contents of the one before. GL state is shared as well: passes switch on what
 * they need and reset most of it before the next one runs. A GL context must be current from
 * construction to destruction.
 */
#include "engine/render/GlesRenderer.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/Light.h"
#include "engine/render/ModelView.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenshotWriter.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/UiPainter.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

// A mat4 attribute fills four consecutive locations, one per column, so the colour cannot start
// before 7. These numbers must match the locations in the mesh vertex shader.
constexpr GLuint kModelAttribute = 3;  // four columns: 3..6
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kEmissionAttribute = 8;

// Turns a failed shader build into an exception, so a renderer with an unusable program is not
// constructed.
void Require(ShaderProgram& program, const char* what) {
  if (!program.IsValid()) throw std::runtime_error(std::string("renderer: ") + what + " " + program.Error());
}

void SetVec3(int location, const Vec3& v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

struct GlesRenderer::Impl {
  explicit Impl(Window& w)
      : window(w),
        mesh(shaders::kMeshVertex, shaders::kMeshFragment),
        sky(shaders::kSkyVertex, shaders::kSkyFragment) {
    // Both checks run before the GL names are generated: if one throws, ~Impl does not run, and
    // there is no buffer or vertex array left to delete.
    Require(mesh, "mesh program:");
    Require(sky, "sky program:");
    glGenBuffers(1, &instanceBuffer);
    // The sky triangle has no vertex attributes, so it is drawn with this vertex array, which
    // stays without any.
    glGenVertexArrays(1, &emptyVao);
  }
  ~Impl() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &emptyVao);
  }

  void DrawScene(Engine& engine, FrameStats& stats);
  /// The meshes `camera` sees, drawn into the current viewport of `aspect`.
  void DrawMeshes(Engine& engine, const Camera& camera, float aspect, FrameStats& stats);
  // Draws one model view inside the UI. `rect` places the picture and `clip` limits what shows;
  // both reach GL unconverted, so they are in pixels from the bottom left.
  void DrawView(Engine& engine, const ModelView& view, const UiRect& rect, const UiRect& clip, FrameStats& stats);
  void DrawSky(const Material& skyMaterial, const Mat4& viewProjection, FrameStats& stats);
  void SetFrameUniforms(Engine& engine, const Camera& camera, const Mat4& viewProjection);
  void UploadInstances();
  void DrawBatch(const engine::DrawBatch& batch, std::size_t firstInstance, FrameStats& stats);

  Window& window;
  // Drawable size in pixels, refreshed by RenderFrame before DrawScene derives the aspect from it.
  Vec2 size{0.f};
  ShaderProgram mesh;
  ShaderProgram sky;
  GpuMeshCache meshes;
  GpuTextureCache textures;
  DrawBatcher batcher;
  UiPainter ui;
  GLuint instanceBuffer = 0;
  GLuint emptyVao = 0;
  // Kept between passes so that clearing and refilling it can reuse its allocation.
  std::vector<DrawInstance> instanceData;
};

GlesRenderer::GlesRenderer(Window& window) : impl_(std::make_unique<Impl>(window)) {
  log::Info(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

GlesRenderer::~GlesRenderer() = default;

Vec2 GlesRenderer::ScreenSize() const { return impl_->window.DrawableSize(); }

// The scene must come before the UI, which is painted over it. Statistics restart at zero for each
// frame except the frame number, which carries on from the previous value.
void GlesRenderer::RenderFrame(Engine& engine) {
  Impl& r = *impl_;
  r.size = r.window.DrawableSize();
  const FrameStats previous = stats_;
  stats_ = FrameStats{};
  stats_.frame = previous.frame + 1;
  glViewport(0, 0, static_cast<GLsizei>(r.size.x), static_cast<GLsizei>(r.size.y));
  r.DrawScene(engine, stats_);
  r.ui.Draw(engine, r.size, overlay ? overlay() : ScreenOverlay{}, noticeText ? noticeText() : std::string(), stats_,
            [&](const ModelView& view, const UiRect& rect, const UiRect& clip) {
              r.DrawView(engine, view, rect, clip, stats_);
            });
  // Cleanup waits until the UI is done, because model views bind meshes and textures too.
  r.meshes.DropUnused();
  r.textures.DropUnused();
}

// Reads back whatever the current framebuffer holds, so call it while the finished frame is still
// there. Returns false for an empty drawable. GL delivers the bottom row first, and the rows go to
// WritePng in that order.
bool GlesRenderer::SaveScreenshot(const std::string& path) {
  const Vec2 s = impl_->window.DrawableSize();
  const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
  if (w <= 0 || h <= 0) return false;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return WritePng(path, w, h, pixels);
}

void GlesRenderer::Impl::DrawScene(Engine& engine, FrameStats& stats) {
  Camera* camera = Camera::Main(engine);
  RenderSettings& settings = RenderSettings::Of(engine);
  const Vec4 clear = camera ? camera->backgroundColor : Vec4(0.f, 0.f, 0.f, 1.f);
  // glClear obeys the depth write mask, so writes must be on or the old depth values would
  // survive.
  glDepthMask(GL_TRUE);
  glClearColor(clear.x, clear.y, clear.z, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;  // a scene without a camera shows only its UI

  // A drawable of zero height falls back to a square aspect instead of dividing by zero.
  const float aspect = size.y > 0.f ? size.x / size.y : 1.f;
  if (settings.skybox && settings.skybox->shader == ShaderKind::Sky) {
    DrawSky(*settings.skybox, camera->ProjectionMatrix(aspect) * camera->ViewMatrix(), stats);
  }
  DrawMeshes(engine, *camera, aspect, stats);
}

// The counters are added to rather than set, because this runs for the main camera and again for
// each model view in the same frame.
void GlesRenderer::Impl::DrawMeshes(Engine& engine, const Camera& camera, float aspect, FrameStats& stats) {
  const Mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  batcher.Collect(engine, camera.transform.Position(), camera.cullingMask);
  stats.meshObjects += batcher.VisibleRenderers();
  stats.triangles += batcher.Triangles();
  stats.batches += static_cast<int>(batcher.Batches().size());
  if (batcher.Batches().empty()) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes wind counter-clockwise seen from outside; the mirrored view (Camera::ViewMatrix)
  // turns that clockwise on screen.
  glFrontFace(GL_CW);
  // glUniform calls act on the program in use, so this must precede SetFrameUniforms and the
  // per-batch uniforms.
  mesh.Use();
  SetFrameUniforms(engine, camera, viewProjection);
  UploadInstances();
  // Running offset into the shared instance buffer, valid because UploadInstances walks the
  // batches in the same order. Batches of 3, 2 and 4 instances start at 0, 3 and 5.
  std::size_t first = 0;
  for (const auto& batch : batcher.Batches()) {
    DrawBatch(batch, first, stats);
    first += batch.instances.size();
  }
  // Hands plain 2D state back to the UI painting that follows: no blending, culling or depth test.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlesRenderer::Impl::DrawView(Engine& engine, const ModelView& view, const UiRect& rect, const UiRect& clip,
                                  FrameStats& stats) {
  const Camera* camera = view.camera.Get();
  const UiRect shown = rect.Intersect(clip);
  // A visible area of at least one pixel each way also keeps the rect.width / rect.height below
  // from dividing by zero.
  if (!camera || !camera->IsActiveAndEnabled() || shown.width < 1.f || shown.height < 1.f) return;
  // The viewport takes the whole rect and only the scissor takes the visible part, so a
  // half-hidden model is cut off rather than squeezed.
  glViewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
             static_cast<GLsizei>(rect.height));
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(shown.x), static_cast<GLint>(shown.y), static_cast<GLsizei>(shown.width),
            static_cast<GLsizei>(shown.height));
  // Only depth is cleared: the panel drawn so far stays behind the models.
  glDepthMask(GL_TRUE);
  // The scissor set above limits this clear too, leaving depth outside the visible part untouched.
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawMeshes(engine, *camera, rect.width / rect.height, stats);
  glDisable(GL_SCISSOR_TEST);
}

void GlesRenderer::Impl::DrawSky(const Material& skyMaterial, const Mat4& viewProjection, FrameStats& stats) {
  // With the depth test off nothing is written to depth either, so every mesh drawn later can
  // cover the sky.
  glDisable(GL_DEPTH_TEST);
  sky.Use();
  // glm stores matrices by column as GL expects, hence no transpose; the temporary inverse lives
  // until the call returns.
  glUniformMatrix4fv(sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, &glm::inverse(viewProjection)[0][0]);
  SetVec3(sky.Uniform("uTop"), Vec3(skyMaterial.skyTopColor));
  SetVec3(sky.Uniform("uHorizon"), Vec3(skyMaterial.skyHorizonColor));
  SetVec3(sky.Uniform("uBottom"), Vec3(skyMaterial.skyBottomColor));
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// The first active light found acts as the sun and any others are ignored. With none, the light
// colour is black and the downward direction is just a valid filler.
void GlesRenderer::Impl::SetFrameUniforms(Engine& engine, const Camera& camera, const Mat4& viewProjection) {
  RenderSettings& settings = RenderSettings::Of(engine);
  Light* sun = nullptr;
  for (Light* light : engine.FindObjectsOfType<Light>()) {
    if (light->IsActiveAndEnabled()) {
      sun = light;
      break;
    }
  }
  glUniformMatrix4fv(mesh.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  SetVec3(mesh.Uniform("uEye"), camera.transform.Position());
  SetVec3(mesh.Uniform("uLightDirection"), sun ? sun->Direction() : Vec3(0.f, -1.f, 0.f));
  SetVec3(mesh.Uniform("uLightColor"), sun ? Vec3(sun->color) * sun->intensity : Vec3(0.f));
  SetVec3(mesh.Uniform("uAmbient"), Vec3(settings.ambientLight));
  const Vec4 fog = settings.fogColor;
  // The fourth component is the fog switch, 1 for on and 0 for off, not an alpha.
  glUniform4f(mesh.Uniform("uFog"), fog.x, fog.y, fog.z, settings.fog ? 1.f : 0.f);
  glUniform2f(mesh.Uniform("uFogRange"), settings.fogStartDistance, settings.fogEndDistance);
  glUniform1i(mesh.Uniform("uTexture"), 0);
}

void GlesRenderer::Impl::UploadInstances() {
  instanceData.clear();
  for (const auto& batch : batcher.Batches()) {
    instanceData.insert(instanceData.end(), batch.instances.begin(), batch.instances.end());
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Orphan last frame's storage so the driver need not wait for draws still reading it.
  const auto bytes = static_cast<GLsizeiptr>(instanceData.size() * sizeof(DrawInstance));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceData.data());
}

// Expects the mesh program in use and the instances uploaded. `firstInstance` is the number of
// instances in the batches before this one.
void GlesRenderer::Impl::DrawBatch(const engine::DrawBatch& batch, std::size_t firstInstance, FrameStats& stats) {
  const Material& look = *batch.look;
  const bool transparent = look.shader == ShaderKind::Transparent;
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Glass is still tested against opaque depth but writes none, so one pane cannot hide another
    // drawn after it.
    glDepthMask(GL_FALSE);
  }
  glUniform1i(mesh.Uniform("uLit"), look.shader == ShaderKind::Unlit ? 0 : 1);
  glUniform1f(mesh.Uniform("uSmoothness"), look.smoothness);
  // Scale travels in x and y, offset in z and w.
  glUniform4f(mesh.Uniform("uUvTransform"), look.mainTextureScale.x, look.mainTextureScale.y,
              look.mainTextureOffset.x, look.mainTextureOffset.y);
  textures.Bind(look.mainTexture);
  // Must come before the attribute setup, because pointers are recorded in the vertex array bound
  // at the time.
  meshes.Bind(batch.meshRef);

  // Point the per-instance attributes at this batch's slice of the frame's instance buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const GLsizei stride = sizeof(DrawInstance);
  // GLES 3.0 has no base-instance draw, so the offset goes into the pointers. An instance takes 96
  // bytes: for firstInstance 3 the base is 288, the model columns start at 288, 304, 320 and 336,
  // colour at 352 and emission at 368.
  const auto base = firstInstance * sizeof(DrawInstance);
  for (GLuint column = 0; column < 4; ++column) {
    const GLuint location = kModelAttribute + column;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(DrawInstance, model) + column * sizeof(Vec4)));
    // Divisor 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  glEnableVertexAttribArray(kColorAttribute);
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(DrawInstance, color)));
  glVertexAttribDivisor(kColorAttribute, 1);
  glEnableVertexAttribArray(kEmissionAttribute);
  glVertexAttribPointer(kEmissionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(DrawInstance, emission)));
  glVertexAttribDivisor(kEmissionAttribute, 1);

  // The index offset is in bytes: firstIndex 30 becomes 120.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(batch.instances.size()));
  ++stats.drawCalls;
  if (transparent) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

}  // namespace engine
