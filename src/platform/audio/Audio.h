#pragma once

#include "platform/audio/AudioOutput.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace dz {

class Files;
class Log;

// Keeps a clip loaded. Every operation ignores an empty one.
using SoundClip = std::shared_ptr<Clip>;

struct PlayOptions {
    std::optional<int> channel; // else the first idle channel that is not reserved
    int loops = 0;              // further passes, or kLoopForever
    double fadeIn = 0;          // milliseconds
};

// Sixteen channels, counted from 1, each with its own volume. What they play is worked out from the runtime's clock and
// the lengths of the files, so the game behaves the same with no output at all.
class Audio {
public:
    Audio(const Files& files, const Log& log, AudioOutput* output);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // A ".m4a" name with no such file means the ".ogg" of the same stem. A missing or damaged file is reported, and
    // gives an empty SoundClip; so does a sound that plays for longer than one decoded whole may.
    SoundClip loadSound(std::string_view resourcePath);
    SoundClip loadStream(std::string_view resourcePath);

    // Keeps the first `count` channels from the automatic choice.
    void reserveChannels(int count) { reservedCount_ = count; }

    // Replaces whatever the channel was playing. Answers the channel, or nothing when it did not play.
    std::optional<int> play(const SoundClip& sound, const PlayOptions& options = {});
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    // Fades to silence and stops. The channel's own volume is back for whatever plays next.
    void fadeOut(int channel, double milliseconds);
    // Back to the beginning, whether it is playing or not.
    void rewind(const SoundClip& sound);

    // A paused channel is not playing.
    bool isChannelPlaying(int channel) const;
    // What the channel holds, playing or paused.
    SoundClip soundOn(int channel) const;
    // The volume that was set, or less during a fade-out.
    double volume(int channel) const;
    void setVolume(int channel, double volume);

    void advance(double nowMilliseconds);
    // Holds the output while the application is suspended and its clock stands still.
    void setSuspended(bool isSuspended);

private:
    struct Channel {
        SoundClip sound;
        double volume = 1;
        double position = 0;
        int loopsLeft = 0;
        bool isPaused = false;
        double fade = 1;     // from 0 to 1
        double fadeRate = 0; // per millisecond; negative in a fade-out
    };

    SoundClip load(std::string_view resourcePath, bool isStream);
    std::optional<int> idleChannel() const;
    void advanceChannel(int number, double elapsed);
    void startOutput(int number);
    void sendGain(int number);
    void sendPause(int number);
    Channel& at(int number) { return channels_.at(static_cast<std::size_t>(number - 1)); }
    const Channel& at(int number) const { return channels_.at(static_cast<std::size_t>(number - 1)); }

    const Files& files_;
    const Log& log_;
    AudioOutput* output_;
    std::array<Channel, kAudioChannels> channels_;
    int reservedCount_ = 0;
    double now_ = 0;
    bool isSuspended_ = false;
};

} // namespace dz
