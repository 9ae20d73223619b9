#include "engine/window/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>
#include <utility>

#include "core/quoted.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {
namespace {

// Sounds that may overlap: a glide's landing, a mill's chime and a click at once, with room.
constexpr int kChannels = 16;
constexpr int kRate = 44100;
// Samples per buffer: about 23 ms, short enough that a click follows the press.
constexpr int kBuffer = 1024;

}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::Open(std::filesystem::path scenesFolder, Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Warning(std::string("no sound: ") + SDL_GetError() + "; the game goes on silent");
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBuffer) != 0) {
    log.Warning(std::string("no sound: ") + Mix_GetError() + "; the game goes on silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::shared_ptr<SdlAudio>(new SdlAudio(std::move(scenesFolder), log));
}

SdlAudio::SdlAudio(std::filesystem::path scenesFolder, Log& log)
    : folder_(std::move(scenesFolder)), log_(log) {}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

void SdlAudio::Start(const SoundClip& clip, float gain) {
  Mix_Chunk* samples = Samples(clip.file);
  if (samples == nullptr) return;
  // The volume is set on a free channel before the sound starts there, so no buffer of it is
  // mixed louder; when every channel is busy the sound is left out.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, samples, 0);
}

void SdlAudio::StopAll() {
  Mix_HaltChannel(-1);
}

Mix_Chunk* SdlAudio::Samples(const std::string& file) {
  auto found = chunks_.find(file);
  if (found == chunks_.end()) found = chunks_.emplace(file, Read(file)).first;
  return found->second.get();
}

SdlAudio::Chunk SdlAudio::Read(const std::string& file) {
  std::string problem;
  const std::optional<std::filesystem::path> path = ResolveInside(folder_, folder_ / file, problem);
  Chunk chunk(path ? Mix_LoadWAV(path->c_str()) : nullptr);
  if (path && !chunk) problem = Mix_GetError();
  if (!chunk) log_.Error("sound " + Quoted(file) + ": " + problem + "; left silent");
  return chunk;
}

}  // namespace tessaro::engine
