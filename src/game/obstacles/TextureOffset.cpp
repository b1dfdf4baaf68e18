/*
 * Sets the texture offset each frame from total game time instead of adding to it: at speed 0.5 it
 * is 5 after 10 s.
 */
#include "game/obstacles/TextureOffset.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void TextureOffset::Start() {
  if (!rend) rend = gameObject.GetComponent<engine::MeshRenderer>();
}

void TextureOffset::Update() {
  if (!rend) return;
  const engine::MaterialPtr material = rend->Material();
  if (!material) return;
  const float t = static_cast<float>(engine().time.time);
  material->mainTextureOffset = engine::Vec2(0.f, t * scrollSpeed);
}

}  // namespace game
