#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

RenderSettings& RenderSettings::Of(Engine& engine) {
  if (auto* settings = engine.services.Get<RenderSettings>()) return *settings;
  return engine.services.Own(std::make_unique<RenderSettings>());
}

float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 0.f;
  const float span = fogEndDistance - fogStartDistance;
  // A zero-width fog band is a hard edge, not a division by zero.
  if (span <= 1e-6f) return distance >= fogEndDistance ? 1.f : 0.f;
  return math::Clamp01((distance - fogStartDistance) / span);
}

}  // namespace engine
