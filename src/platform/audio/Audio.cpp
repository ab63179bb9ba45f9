/*
 * Works out from the clock what each channel is playing and passes the results on to an output, if
 * there is one. A clip is loaded and measured first; playing it fills a channel, and every advance
 * moves the positions, counts off loops, applies fades and empties channels that have finished.
 * The channels hold the truth and the output only follows, so gain and pause are sent from the
 * channel's state. A channel number outside the range makes the array access throw.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/OggLength.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace dz {

Audio::Audio(const Files& files, const Log& log, AudioOutput* output) : files_(files), log_(log), output_(output) {}

Audio::~Audio() {
    if (!output_) return;
    for (int number = 1; number <= kAudioChannels; ++number)
        output_->stop(number);
}

SoundClip Audio::loadSound(std::string_view resourcePath) {
    return load(resourcePath, false);
}

SoundClip Audio::loadStream(std::string_view resourcePath) {
    return load(resourcePath, true);
}

SoundClip Audio::load(std::string_view resourcePath, bool isStream) try {
    std::filesystem::path path = resourcePath;
    if (path.extension() == ".m4a" && !files_.exists(Folder::Resource, resourcePath)) path.replace_extension(".ogg");
    auto clip = std::make_shared<Clip>();
    clip->file = files_.locate(Folder::Resource, path.string());
    clip->isStream = isStream;
    // Read once and handed on, so that the file measured is the one played.
    std::string bytes = files_.read(Folder::Resource, path.string());
    clip->duration = oggLength(bytes, clip->file);
    if (!isStream && clip->duration > kLongestDecodedMilliseconds) {
        throw Failure(fmt::format("the sound {} plays for {:g} s, where a sound effect lasts at most {:g} s",
                                  clip->file.string(), clip->duration / 1000, kLongestDecodedMilliseconds / 1000));
    }
    if (output_) clip->samples = output_->load(*clip, std::move(bytes));
    return clip;
} catch (const Failure& failure) {
    // Only a Failure ends here as an empty clip; other exceptions, such as std::bad_alloc, pass on
    // to the caller.
    log_.report("{}", failure.what());
    return nullptr;
}

std::optional<int> Audio::play(const SoundClip& sound, const PlayOptions& options) {
    const std::optional<int> number = options.channel ? options.channel : idleChannel();
    if (!sound || !number) return std::nullopt;
    // A stream has one place, so it plays on one channel at a time.
    for (int other = 1; other <= kAudioChannels; ++other) {
        // Stopping the chosen channel resets its fade and pause, and gives the output the stopped
        // channel it requires. Stopping a stream also stores its place, so one at 12000 ms on
        // channel 2 goes on from there when played on channel 5.
        if (other == *number || (sound->isStream && at(other).sound == sound)) stop(other);
    }
    Channel& channel = at(*number);
    channel.sound = sound;
    channel.position = sound->resumeAt;
    channel.loopsLeft = options.loops;
    if (options.fadeIn > 0) {
        channel.fade = 0;
        channel.fadeRate = 1 / options.fadeIn;
    }
    startOutput(*number);
    return number;
}

void Audio::stop(int channel) {
    if (output_) output_->stop(channel);
    Channel& state = at(channel);
    if (state.sound && state.sound->isStream) state.sound->resumeAt = state.position;
    state = {.volume = state.volume};
}

void Audio::pause(int channel) {
    if (!at(channel).sound) return;
    at(channel).isPaused = true;
    sendPause(channel);
}

void Audio::resume(int channel) {
    at(channel).isPaused = false;
    sendPause(channel);
}

void Audio::fadeOut(int channel, double milliseconds) {
    // From a fade of 0 the rate would be 0 and the fade-out would never end, so the channel stops
    // at once.
    if (milliseconds <= 0 || !at(channel).sound || at(channel).fade <= 0) {
        stop(channel);
    } else {
        at(channel).fadeRate = -at(channel).fade / milliseconds;
    }
}

void Audio::rewind(const SoundClip& sound) {
    if (!sound) return;
    sound->resumeAt = 0;
    for (int number = 1; number <= kAudioChannels; ++number) {
        if (at(number).sound != sound) continue;
        at(number).position = 0;
        // The output alone is stopped, since the channel's own stop would store the old place of a
        // stream and let go of the sound.
        if (output_) output_->stop(number);
        startOutput(number);
    }
}

bool Audio::isChannelPlaying(int channel) const {
    return at(channel).sound && !at(channel).isPaused;
}

SoundClip Audio::soundOn(int channel) const {
    return at(channel).sound;
}

double Audio::volume(int channel) const {
    const Channel& state = at(channel);
    return state.fadeRate < 0 ? state.volume * state.fade : state.volume;
}

void Audio::setVolume(int channel, double volume) {
    at(channel).volume = std::clamp(volume, 0.0, 1.0);
    sendGain(channel);
}

void Audio::advance(double nowMilliseconds) {
    const double elapsed = nowMilliseconds - std::exchange(now_, nowMilliseconds);
    for (int number = 1; number <= kAudioChannels; ++number) {
        if (at(number).sound) advanceChannel(number, elapsed);
    }
}

void Audio::setSuspended(bool isSuspended) {
    isSuspended_ = isSuspended;
    for (int number = 1; number <= kAudioChannels; ++number)
        sendPause(number);
}

std::optional<int> Audio::idleChannel() const {
    // With 4 reserved the search runs from 5 to 16. A paused channel still holds its sound and is
    // not idle.
    for (int number = reservedCount_ + 1; number <= kAudioChannels; ++number) {
        if (!at(number).sound) return number;
    }
    return std::nullopt;
}

void Audio::advanceChannel(int number, double elapsed) {
    Channel& channel = at(number);
    if (!channel.isPaused) channel.position += elapsed;
    const double duration = channel.sound->duration;
    if (channel.position >= duration && channel.loopsLeft != 0) {
        // However many passes have ended since the last frame, in one step.
        const double place = std::fmod(channel.position, duration);
        const double passes = std::round((channel.position - place) / duration);
        // For a sound of 1000 ms at 3200, the place is 200 and the passes 3. With 5 loops left it
        // goes on at 200 with 2; with only 2 left the position stays past the end and the channel
        // is emptied below.
        if (channel.loopsLeft < 0 || passes <= channel.loopsLeft) {
            channel.position = place;
            if (channel.loopsLeft > 0) channel.loopsLeft -= static_cast<int>(passes);
        } else {
            channel.loopsLeft = 0;
        }
    }
    if (channel.position >= channel.sound->duration) {
        // The output lags by a buffer or two, and is left to finish by itself.
        channel.sound->resumeAt = 0;
        channel = {.volume = channel.volume};
    } else if (channel.fadeRate != 0) {
        // The fade goes by elapsed time even while the channel is paused. Clamping lands exactly
        // on 0 or 1, which the comparisons below rely on.
        channel.fade = std::clamp(channel.fade + channel.fadeRate * elapsed, 0.0, 1.0);
        sendGain(number);
        if (channel.fadeRate > 0 && channel.fade == 1) channel.fadeRate = 0;
        if (channel.fadeRate < 0 && channel.fade == 0) stop(number);
    }
}

void Audio::startOutput(int number) {
    if (!output_) return;
    // The gain goes first, so that a fade-in starts silent; the pause goes last, so that a rewound
    // paused channel, or one started during suspension, stays held.
    sendGain(number);
    output_->play(number, *at(number).sound, at(number).loopsLeft);
    sendPause(number);
}

void Audio::sendGain(int number) {
    if (output_) output_->setGain(number, at(number).volume * at(number).fade);
}

void Audio::sendPause(int number) {
    if (output_) output_->setPaused(number, isSuspended_ || at(number).isPaused);
}

} // namespace dz
