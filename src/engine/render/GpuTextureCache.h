#pragma once
// GPU copies of textures, renewed when a texture's version moves, plus the plain white
// texture that untextured materials sample.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class GpuTextureCache {
 public:
  GpuTextureCache();
  ~GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;

  /// Binds `texture` (white when null) to texture unit 0.
  void Bind(const TexturePtr& texture);
  /// Frees the GPU copies of textures nobody holds any more.
  void DropUnused();
  /// Uploads `texture` into the GL texture `id` (used for every refresh).
  static void Upload(unsigned id, const Texture& texture);

 private:
  struct Entry {
    unsigned id = 0;
    std::uint64_t version = 0;
    std::weak_ptr<Texture> texture;
  };
  std::unordered_map<const Texture*, Entry> entries_;
  unsigned white_ = 0;
};

}  // namespace engine
