#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/runtime/log.h"

struct Mix_Chunk;

namespace tessaro::engine {

// Sounds heard through the audio device, mixed by SDL_mixer (the only code that uses it). Clips
// are read from the scenes folder when first played and kept; one that cannot be read is logged
// once and stays silent.
class SdlAudio : public AudioService {
 public:
  // The device SDL chooses (SDL_AUDIODRIVER names one); none, and one log line saying why, where
  // there is no device to open. The game then goes on silent.
  static std::shared_ptr<SdlAudio> Open(std::filesystem::path scenesFolder, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

 protected:
  void Start(const SoundClip& clip, float gain) override;
  void StopAll() override;

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

  SdlAudio(std::filesystem::path scenesFolder, Log& log);
  // The clip's samples, read on first use; null when they cannot be had.
  Mix_Chunk* Samples(const std::string& file);
  Chunk Read(const std::string& file);

  std::filesystem::path folder_;
  Log& log_;
  std::map<std::string, Chunk, std::less<>> chunks_;
};

}  // namespace tessaro::engine
