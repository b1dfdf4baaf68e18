#pragma once
// The menus' button pulse: each frame a scale moves a fixed fraction of the way to its
// target on x and y, with z set to 0, so a chosen button grows smoothly and the one chosen
// before eases back.
namespace engine {
class SceneObject;
}

namespace game {

/// Moves the scale of `object` (when set) `fraction` of the way to `target` on x and y.
void PulseTowards(engine::SceneObject* object, float target, float fraction);

}  // namespace game
