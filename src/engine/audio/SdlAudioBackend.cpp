/*
 * Plays clips through SDL_mixer on a fixed set of channels. Open sets up the device and records
 * the format it really got; Play has ChunkFor convert the clip to that format once, then starts it
 * on a free channel. The returned voice id packs a running serial with the channel number, and
 * SetVolume and Stop turn it back into a channel through ChannelOf, which rejects ids whose sound
 * is over.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr int kDeviceRate = 44100;

// A clip converted to the device's format, kept for as long as the clip lives.
struct Converted {
  // Weak, so the cache doesn't keep a clip alive, and ChunkFor can tell when the clip behind a key
  // has died.
  std::weak_ptr<const AudioClip> clip;
  // The chunk plays straight from this buffer without a copy, so the bytes must stay put until the
  // chunk is freed.
  std::vector<Uint8> bytes;
  Mix_Chunk* chunk = nullptr;
};

// Clamps first, so 0.5 gives 64 of 128 and anything above 1 gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlAudioBackend::Impl {
  int frequency = kDeviceRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  bool ownsAudio = false;
  std::unordered_map<const AudioClip*, Converted> chunks;
  // Which voice each mixer channel plays now: a voice id held past its sound's end must
  // not stop or turn down whatever reuses the channel.
  VoiceId playing[kChannels] = {};
  std::uint32_t serial = 0;

  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  int ChannelOf(VoiceId voice) const {
    const int channel = static_cast<int>(voice & 0xFF);
    // The range test must precede the array read, since the low byte can hold up to 255 and there
    // are only 32 channels.
    return voice && channel < kChannels && playing[channel] == voice && Mix_Playing(channel) ? channel : -1;
  }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
  auto impl = std::make_unique<Impl>();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (error) *error = std::string("no audio: ") + SDL_GetError();
      return nullptr;
    }
    impl->ownsAudio = true;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("no audio device: ") + Mix_GetError();
    // Undoes only the subsystem start made above; audio that was already running belongs to
    // someone else.
    if (impl->ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may open with another rate or channel count than requested, so ChunkFor converts to
  // what is reported here.
  Mix_QuerySpec(&impl->frequency, &impl->format, &impl->channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() {
  // Playback halts before the chunks are freed, and the chunks go before the mixer closes. The
  // sample buffers outlast both, as they die with impl_ after this body.
  Mix_HaltChannel(-1);
  for (auto& [clip, converted] : impl_->chunks) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  if (impl_->ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Impl::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks.find(clip.get());
  // A new clip can be allocated at a dead clip's address, so a matching key alone proves nothing;
  // the weak reference must still lead to this very clip.
  if (it != chunks.end() && it->second.clip.lock() == clip) return it->second.chunk;
  if (it != chunks.end()) {
    // Freeing the chunk also halts any channel still playing it, which has to happen before erase
    // releases its bytes.
    Mix_FreeChunk(it->second.chunk);
    chunks.erase(it);
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format, static_cast<Uint8>(channels), frequency) < 0) {
    return nullptr;
  }
  Converted converted;
  converted.clip = clip;
  const auto inBytes = static_cast<int>(clip->samples.size() * sizeof(float));
  // SDL converts in place and may need more room on the way than the input takes, hence the
  // len_mult factor.
  converted.bytes.resize(static_cast<std::size_t>(inBytes) * std::max(1, cvt.len_mult));
  std::copy_n(reinterpret_cast<const Uint8*>(clip->samples.data()), inBytes, converted.bytes.begin());
  cvt.len = inBytes;
  cvt.buf = converted.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  converted.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : inBytes));
  converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
  if (!converted.chunk) return nullptr;
  // Moving the vector into the map keeps its heap buffer, so the chunk's pointer into it stays
  // valid.
  return chunks.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

AudioBackend::VoiceId SdlAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip || clip->samples.empty()) return 0;
  Mix_Chunk* chunk = impl_->ChunkFor(clip);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
  // A mixer channel keeps its last volume, so it is set anew for each sound.
  Mix_Volume(channel, MixVolume(volume));
  // Serial 1 on channel 3 gives 256 + 3 = 259, and 259 & 0xFF gives back 3. The serial is raised
  // before use, so the first id is already above 0, the value that means nothing plays.
  const VoiceId voice = (++impl_->serial << 8) | static_cast<VoiceId>(channel);
  impl_->playing[channel] = voice;
  return voice;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = impl_->ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (const int channel = impl_->ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    impl_->playing[channel] = 0;
  }
}

void SdlAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  std::fill(std::begin(impl_->playing), std::end(impl_->playing), 0);
}

}  // namespace engine
