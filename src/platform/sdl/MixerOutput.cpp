#include "platform/sdl/MixerOutput.h"

#include "platform/files/Files.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace dz {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// SDL_mixer streams one file at a time. Jingles are decoded whole, which keeps that one place free for the music.
constexpr double kShortestStreamMilliseconds = 10'000;
constexpr int kNoChannel = 0;

constexpr std::size_t kWaveHeaderBytes = 44;
constexpr int kBytesPerSample = 2;

// Hands the decoder the unread rest of a file's bytes.
std::size_t readFrom(void* into, std::size_t size, std::size_t count, void* source) {
    std::string_view& rest = *static_cast<std::string_view*>(source);
    const std::size_t taken = size == 0 ? 0 : std::min(count, rest.size() / size);
    std::memcpy(into, rest.data(), taken * size);
    rest.remove_prefix(taken * size);
    return taken;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i, number >>= 8U)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(number & 0xFFU);
}

// A WAV file's header, for 16-bit samples.
void writeWaveHeader(std::string& wave, int channels, long rate) {
    const auto frameBytes = static_cast<std::uint32_t>(channels * kBytesPerSample);
    const auto dataBytes = static_cast<std::uint32_t>(wave.size() - kWaveHeaderBytes);
    wave.replace(0, 4, "RIFF");
    wave.replace(8, 8, "WAVEfmt ");
    wave.replace(36, 4, "data");
    putLittleEndian(wave, 4, dataBytes + kWaveHeaderBytes - 8, 4);
    putLittleEndian(wave, 16, 16, 4); // the size of the format
    putLittleEndian(wave, 20, 1, 2);  // whole numbers
    putLittleEndian(wave, 22, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(wave, 24, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(wave, 28, static_cast<std::uint32_t>(rate) * frameBytes, 4);
    putLittleEndian(wave, 32, frameBytes, 2);
    putLittleEndian(wave, 34, 8 * kBytesPerSample, 2);
    putLittleEndian(wave, 40, dataBytes, 4);
}

// The whole sound, decoded from the bytes of its file, which the mixer then turns into its own format. The decoding
// counts what it produces and stops at the length that the file declares: a last page that understates it cannot make
// hours of samples out of what was measured as a second.
Mix_Chunk* decodedFrom(std::string_view bytes, const Clip& clip) {
    OggVorbis_File ogg;
    const ov_callbacks callbacks{
        .read_func = readFrom, .seek_func = nullptr, .close_func = nullptr, .tell_func = nullptr};
    if (ov_open_callbacks(&bytes, &ogg, nullptr, 0, callbacks) != 0) {
        throw Failure(fmt::format("{} is not an Ogg Vorbis sound", clip.file.string()));
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&ogg, ov_clear);
    const vorbis_info& info = *ov_info(&ogg, -1);
    if (info.channels < 1 || info.channels > kStereo) {
        throw Failure(
            fmt::format("the sound {} has {} channels, where sounds have 1 or 2", clip.file.string(), info.channels));
    }
    const double milliseconds = std::min(clip.duration, kLongestDecodedMilliseconds);
    const auto mostBytes = static_cast<std::size_t>(std::ceil(milliseconds * static_cast<double>(info.rate) / 1000)) *
                           static_cast<std::size_t>(info.channels * kBytesPerSample);
    std::string wave(kWaveHeaderBytes, '\0');
    wave.reserve(kWaveHeaderBytes + mostBytes);
    std::array<char, 16384> buffer{};
    for (int link = 0;;) {
        const long count = ov_read(&ogg, buffer.data(), static_cast<int>(buffer.size()), 0, kBytesPerSample, 1, &link);
        if (count == 0) break;
        if (count == OV_HOLE) continue;
        if (count < 0) throw Failure(fmt::format("the sound {} is damaged", clip.file.string()));
        if (wave.size() - kWaveHeaderBytes + static_cast<std::size_t>(count) > mostBytes) {
            throw Failure(fmt::format("the sound {} holds more than the {:g} s that it declares", clip.file.string(),
                                      milliseconds / 1000));
        }
        wave.append(buffer.data(), static_cast<std::size_t>(count));
    }
    writeWaveHeader(wave, info.channels, info.rate);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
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
            samples->decoded.reset(decodedFrom(bytes, clip));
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
        // While another stream has the one place, this one is decoded whole, if it is short enough.
        if (!samples.decoded && clip.duration <= kLongestDecodedMilliseconds) {
            try {
                samples.decoded.reset(decodedFrom(readFileIfPresent(clip.file).value_or(""), clip));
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
