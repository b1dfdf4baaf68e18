/*
 * Mirrors textures on the GPU and binds them to unit 0, with a white texture standing in for
 * unusable ones. Bind creates an entry on first sight and calls Upload when the version has moved,
 * while DropUnused deletes entries whose texture has expired. The constructor already makes GL
 * calls, so the context must be current from then until after destruction.
 */
#include "engine/render/GpuTextureCache.h"

#include <GLES3/gl3.h>

namespace engine {

GpuTextureCache::GpuTextureCache() {
  glGenTextures(1, &white_);
  Upload(white_, *Texture::Solid(Vec4(1.f), 1));
}

GpuTextureCache::~GpuTextureCache() {
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

void GpuTextureCache::Bind(const TexturePtr& texture) {
  glActiveTexture(GL_TEXTURE0);
  // The pixel array must cover the whole image, since GL reads width × height × 4 bytes from it: a
  // 2 × 2 texture needs 16.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<std::size_t>(texture->width) * texture->height * 4) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  auto it = entries_.find(texture.get());
  // An expired or different owner means the address was reused, so the old GL texture goes first.
  if (it != entries_.end() && it->second.texture.lock() != texture) {
    glDeleteTextures(1, &it->second.id);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    Entry entry;
    glGenTextures(1, &entry.id);
    entry.texture = texture;
    // A version that cannot match yet, so the new GL texture gets its pixels below.
    entry.version = texture->version + 1;
    it = entries_.emplace(texture.get(), entry).first;
  }
  glBindTexture(GL_TEXTURE_2D, it->second.id);
  if (it->second.version != texture->version) {
    Upload(it->second.id, *texture);
    it->second.version = texture->version;
  }
}

void GpuTextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuTextureCache::Upload(unsigned id, const Texture& texture) {
  // Leaves `id` bound on the active unit, which Bind relies on after a refresh.
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.rgba.data());
  const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
