#include "platform/sdl/MixerOutput.h"

#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <cmath>
#include <string>

namespace dz {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// SDL_mixer streams one file at a time. Jingles are decoded whole, which keeps that one place free for the music.
constexpr double kShortestStreamMilliseconds = 10'000;
constexpr int kNoChannel = 0;

// SDL_mixer closes it when it is done.
SDL_RWops* readerOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

struct MixerSamples final : Samples {
    // A stream plays from its file's bytes, and is decoded whole from them while another stream has the one place.
    std::string bytes;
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
            samples->bytes = std::move(bytes);
            samples->stream.reset(Mix_LoadMUS_RW(readerOf(samples->bytes), 1));
        } else {
            samples->decoded.reset(Mix_LoadWAV_RW(readerOf(bytes), 1));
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
        if (!samples.decoded) samples.decoded.reset(Mix_LoadWAV_RW(readerOf(samples.bytes), 1));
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
