/*
 * Builds materials and keeps their shader keywords as a small list of unique strings. The keywords
 * decide at read time whether the stored emission colour counts, so switching them off and on
 * loses no colour.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view kEmission = "_EMISSION";
}

Material::Material(std::string materialName, const Vec4& baseColour, ShaderKind kind)
    : name(std::move(materialName)), shader(kind), color(baseColour) {}

MaterialPtr Material::Create(std::string name, const Vec4& colour, ShaderKind kind) {
  return std::make_shared<Material>(std::move(name), colour, kind);
}

MaterialPtr Material::CreateSky(std::string name, const Vec4& top, const Vec4& horizon, const Vec4& bottom) {
  auto sky = Create(std::move(name), Vec4(1.f), ShaderKind::Sky);
  sky->skyTopColor = top;
  sky->skyHorizonColor = horizon;
  sky->skyBottomColor = bottom;
  return sky;
}

// The texture is copied as a pointer, so the clone still shares its pixels with the original.
MaterialPtr Material::Clone() const { return std::make_shared<Material>(*this); }

void Material::EnableKeyword(std::string_view keyword) {
  // The check keeps each keyword in the list once, however often it is enabled.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

Vec3 Material::EffectiveEmission() const {
  // Emission's alpha is dropped.
  return IsKeywordEnabled(kEmission) ? Vec3(emissionColor) : Vec3(0.f);
}

}  // namespace engine
