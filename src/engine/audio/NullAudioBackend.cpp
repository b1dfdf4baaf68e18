/*
 * Logs each play request, using an empty name for a null clip, and returns rising voice ids.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
  history_.push_back(Played{clip ? clip->name : std::string(), volume, loop});
  return next_++;
}

}  // namespace engine
