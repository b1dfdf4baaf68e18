#pragma once
// How a surface looks: base colour, an optional texture with offset and tiling, and an
// emission colour that glows only while the "_EMISSION" keyword is on (brake lights).
// Materials are shared by pointer: objects with the same mesh and material are drawn in
// one batch, so give similar objects the same MaterialPtr and copy only when one must
// look different (MeshRenderer::Material() makes that copy for you).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class ShaderKind {
  Lit,          ///< one directional light, ambient and fog
  Unlit,        ///< colour × texture, fogged but not lit
  Transparent,  ///< lit, blended by the colour's alpha (glass)
  Sky,          ///< vertical gradient for RenderSettings::skybox
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName, const Vec4& baseColour = Vec4(1.f),
                    ShaderKind kind = ShaderKind::Lit);

  /// A new shared material; the usual way to make one.
  static MaterialPtr Create(std::string name, const Vec4& colour = Vec4(1.f), ShaderKind kind = ShaderKind::Lit);
  /// A sky material fading from `bottom` through `horizon` to `top`.
  static MaterialPtr CreateSky(std::string name, const Vec4& top, const Vec4& horizon, const Vec4& bottom);
  /// An independent copy (keywords included).
  MaterialPtr Clone() const;

  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Vec4 color{1.f};
  TexturePtr mainTexture;
  Vec2 mainTextureOffset{0.f};
  Vec2 mainTextureScale{1.f};
  Vec4 emissionColor{0.f, 0.f, 0.f, 1.f};
  float smoothness = 0.3f;  ///< 0 matte .. 1 glossy highlight

  // Sky gradient (ShaderKind::Sky).
  Vec4 skyTopColor{0.25f, 0.5f, 0.9f, 1.f};
  Vec4 skyHorizonColor{0.8f, 0.9f, 1.f, 1.f};
  Vec4 skyBottomColor{0.55f, 0.6f, 0.65f, 1.f};

  /// Switches a shader keyword on; "_EMISSION" makes emissionColor glow.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  /// The emission the renderer adds: emissionColor while "_EMISSION" is on, else black.
  Vec3 EffectiveEmission() const;

 private:
  std::vector<std::string> keywords_;
};

}  // namespace engine
