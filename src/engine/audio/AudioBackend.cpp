/*
 * Keeps the sound backend among the engine's services and falls back to a silent one on first use.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

AudioBackend& AudioBackend::Of(Engine& engine) {
  if (auto* backend = engine.services.Get<AudioBackend>()) return *backend;
  return Install(engine, std::make_unique<NullAudioBackend>());
}

// Registered under the base type, which is what Of asks for.
AudioBackend& AudioBackend::Install(Engine& engine, std::unique_ptr<AudioBackend> backend) {
  return engine.services.Own<AudioBackend>(std::move(backend));
}

}  // namespace engine
