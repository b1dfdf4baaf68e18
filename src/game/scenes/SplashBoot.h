#pragma once
// Start-up as tests, benchmarks and tools need it: the splash with its four-second bar,
// then the gameplay scene with its first mission laid out.
namespace engine {
class Engine;
}

namespace game {

/// Loads "Splash" and plays frames of `frameSeconds` until the gameplay scene has laid out
/// its first mission; false when that has not happened within `limitSeconds` of frames.
bool PlayThroughSplash(engine::Engine& engine, double frameSeconds, double limitSeconds = 30.0);

/// True once the gameplay scene's mission is laid out and a press of the pedal would start it.
bool FirstMissionLaidOut();

}  // namespace game
