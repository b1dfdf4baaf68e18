#pragma once
// The objects that live for the whole run beside the progress store: remote configuration
// and the two ad adapters it feeds, the memory gate, and the analytics back-ends.
namespace engine {
class Engine;
}

namespace game {

/// Creates the long-lived service objects once; later calls (scene reloads) find them in place.
void BuildAppServices(engine::Engine& engine);

}  // namespace game
