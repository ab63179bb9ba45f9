#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace dz {

inline constexpr int kAudioChannels = 16;
inline constexpr int kLoopForever = -1;
// A sound decoded whole lasts no longer than this, which holds the longest of the tracks; anything longer is streamed.
inline constexpr double kLongestDecodedMilliseconds = 63'000;

// Whatever an output keeps of one sound file.
class Samples {
public:
    virtual ~Samples() = default;
};

// One loaded sound or stream.
struct Clip {
    std::filesystem::path file;
    bool isStream = false;
    double duration = 0; // milliseconds
    // Where the next play starts. A stream keeps its place when it is stopped, until it is rewound.
    double resumeAt = 0;
    std::unique_ptr<Samples> samples;
};

// Makes the noise. It decides nothing: which channel is busy, and how loud, is Audio's business. Channels count from 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The clip's file held `bytes` when it was measured. Throws a Failure that names the file.
    virtual std::unique_ptr<Samples> load(const Clip& clip, std::string bytes) = 0;
    // Starts at the clip's `resumeAt`, on a channel that has been stopped, and then repeats it `loops` times.
    virtual void play(int channel, const Clip& clip, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool isPaused) = 0;
    virtual void setGain(int channel, double gain) = 0;
};

} // namespace dz
