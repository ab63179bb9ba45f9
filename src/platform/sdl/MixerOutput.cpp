#include "platform/sdl/MixerOutput.h"

#include "platform/files/Files.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace dz {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// SDL_mixer streams one file at a time. Jingles are decoded whole, which keeps that one place free for the music.
constexpr double kShortestStreamMilliseconds = 10'000;
constexpr int kNoChannel = 0;

// The whole sound, decoded from the bytes of its file.
Mix_Chunk* decodedFrom(const std::string& bytes) {
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

// A stream is read from its file as it plays. The file is opened once, without waiting, and refused unless it is a
// regular one: a pipe put in its place would hold the game up.
SDL_RWops* streamOf(const std::filesystem::path& file) {
    const int number = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    std::FILE* stream =
        number >= 0 && ::fstat(number, &status) == 0 && S_ISREG(status.st_mode) ? ::fdopen(number, "rb") : nullptr;
    if (stream) return SDL_RWFromFP(stream, SDL_TRUE);
    if (number >= 0) ::close(number);
    SDL_SetError("it is not a regular file");
    return nullptr;
}

struct MixerSamples final : Samples {
    SdlPointer<Mix_Chunk, Mix_FreeChunk> decoded;
    SdlPointer<Mix_Music, Mix_FreeMusic> stream;
};

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        const QuietStderr quiet;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) failInSdl("open the mixer");
        Mix_AllocateChannels(kAudioChannels);
    }

    ~MixerOutput() override {
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Samples> load(const Clip& clip, std::string bytes) override {
        auto samples = std::make_unique<MixerSamples>();
        if (clip.isStream && clip.duration >= kShortestStreamMilliseconds) {
            if (SDL_RWops* source = streamOf(clip.file)) samples->stream.reset(Mix_LoadMUS_RW(source, 1));
        } else {
            samples->decoded.reset(decodedFrom(bytes));
        }
        if (!samples->stream && !samples->decoded) failInSdl("read the sound " + clip.file.string());
        return samples;
    }

    void play(int channel, const Clip& clip, int loops) override {
        auto& samples = static_cast<MixerSamples&>(*clip.samples);
        if (samples.stream && !Mix_PlayingMusic()) {
            streamingChannel_ = channel;
            Mix_VolumeMusic(Mix_Volume(channel - 1, -1));
            // Music counts passes, where a chunk counts repeats.
            Mix_FadeInMusicPos(samples.stream.get(), loops < 0 ? -1 : loops + 1, 0, clip.resumeAt / 1000);
            return;
        }
        // While another stream has the one place, this one is decoded whole.
        if (!samples.decoded) {
            try {
                samples.decoded.reset(decodedFrom(readFileIfPresent(clip.file).value_or("")));
            } catch (const Failure&) {
                return;
            }
        }
        if (samples.decoded) Mix_PlayChannel(channel - 1, samples.decoded.get(), loops);
    }

    void stop(int channel) override {
        Mix_HaltChannel(channel - 1);
        if (channel != streamingChannel_) return;
        Mix_HaltMusic();
        streamingChannel_ = kNoChannel;
    }

    void setPaused(int channel, bool isPaused) override {
        (isPaused ? Mix_Pause : Mix_Resume)(channel - 1);
        if (channel == streamingChannel_) (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

    void setGain(int channel, double gain) override {
        const auto volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
        Mix_Volume(channel - 1, volume);
        if (channel == streamingChannel_) Mix_VolumeMusic(volume);
    }

private:
    SdlSubsystem audio_{SDL_INIT_AUDIO, "start the sound system"};
    int streamingChannel_ = kNoChannel;
};

} // namespace

std::unique_ptr<AudioOutput> openMixerOutput() try { return std::make_unique<MixerOutput>(); } catch (const Failure&) {
    return nullptr;
}

} // namespace dz
