#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Owns the installed renderer and its render-phase hook, so that replacing the renderer
// or shutting down the engine never leaves a hook calling a freed renderer.
struct RendererSlot {
  explicit RendererSlot(Engine& e) : engine(e) {
    hookId = engine.AddHook(Phase::Render, [this] {
      if (renderer) renderer->RenderFrame(engine);
    });
  }
  ~RendererSlot() { engine.RemoveHook(hookId); }
  RendererSlot(const RendererSlot&) = delete;
  RendererSlot& operator=(const RendererSlot&) = delete;

  Engine& engine;
  int hookId = 0;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace

Renderer& Renderer::Install(Engine& engine, std::unique_ptr<Renderer> renderer) {
  auto* slot = engine.services.Get<RendererSlot>();
  if (!slot) slot = &engine.services.Own(std::make_unique<RendererSlot>(engine));
  slot->renderer = std::move(renderer);
  return *slot->renderer;
}

Renderer* Renderer::Of(const Engine& engine) {
  auto* slot = engine.services.Get<RendererSlot>();
  return slot ? slot->renderer.get() : nullptr;
}

}  // namespace engine
