/*
 * Loads the game's sounds and music in batches and plays them on numbered audio channels, subject
 * to the player's sound and music settings. A request looks up its recording in State, settles a
 * channel and goes to Audio; it returns false when the setting is off or the recording is not
 * loaded. Fades end in a timer callback held in pendingFade, so there is one pending fade for all
 * channels together.
 */
#include "util/Sfx.h"

#include "app/App.h"
#include "app/Device.h"
#include "model/GameData.h"
#include "model/SoundFiles.h"
#include "platform/audio/Audio.h"
#include "platform/time/Timers.h"

#include <map>
#include <set>

namespace dz {
namespace {

// Fixed, whatever the length of the fade itself.
constexpr double kFadeStopDelay = 550;
constexpr double kFadeSwapDelay = 1050;

// The label is a view that owns no text, so what it points at must outlive the recording.
struct Recording {
    std::shared_ptr<Clip> clip;
    std::string_view label;
};

// Null for a key whose batch has not been loaded. The pointer leads into the map and is dead once
// destroy() has cleared it.
template <class Key>
const Recording* findIn(const std::map<Key, Recording>& recordings, Key key) {
    const auto found = recordings.find(key);
    return found == recordings.end() ? nullptr : &found->second;
}

int numberOf(Channel channel) {
    return static_cast<int>(channel);
}

} // namespace

struct Sfx::State {
    Audio& audio;
    std::set<SoundBatch> batches;
    std::map<Sound, Recording> sounds;
    std::map<Music, Recording> music;
    Scope pendingFade;

    void load(SoundBatch batch, const Device& device) {
        // A batch already in the set is not loaded again, so the initializers may be called
        // repeatedly until destroy() empties the set.
        if (!batches.insert(batch).second) return;
        // Only a real Android device gets ogg; the simulator posing as one takes m4a like the
        // rest.
        const char* extension = device.isAndroid && !device.isSimulator ? "ogg" : "m4a";
        for (const SoundFile& file : soundFiles()) {
            if (file.batch != batch) continue;
            const std::string path = fmt::format("audio/sfx/{}.{}", file.stem, extension);
            // Sounds of the Start batch are streamed, those of later batches go through loadSound;
            // music is streamed in every batch.
            sounds[file.sound] = {batch == SoundBatch::Start ? audio.loadStream(path) : audio.loadSound(path),
                                  file.label};
        }
        for (const MusicFile& file : musicFiles()) {
            if (file.batch != batch) continue;
            music[file.music] = {audio.loadStream(fmt::format("audio/music/{}.{}", file.stem, extension)), file.label};
        }
    }
};

Sfx::Sfx(App& app) : app_(app), state_(new State{app.runtime().audio()}) {}

Sfx::~Sfx() = default;

void Sfx::initialize() {
    Audio& audio = state_->audio;
    audio.reserveChannels(kAudioChannels);
    // Channels count from 1. All are set to full volume first, since the two quieter ones are then
    // overridden. This goes straight to Audio, so it holds even while sound or music is turned
    // off.
    for (int channel = 1; channel <= kAudioChannels; ++channel)
        audio.setVolume(channel, 1);
    audio.setVolume(numberOf(Channel::BackgroundMusic), kBackgroundMusicVolume);
    audio.setVolume(numberOf(Channel::Jingles), kJingleVolume);
    state_->load(SoundBatch::Start, app_.device());
}

void Sfx::initialize2() {
    state_->load(SoundBatch::Menus, app_.device());
}

void Sfx::initializeGameSounds() {
    state_->load(SoundBatch::Levels, app_.device());
}

// The pending fade goes first, as its callback would otherwise act on recordings that are gone.
void Sfx::destroy() {
    state_->pendingFade.clear();
    state_->batches.clear();
    state_->sounds.clear();
    state_->music.clear();
}

bool Sfx::play(Sound sound, SoundOptions options) {
    const Recording* recording = findIn(state_->sounds, sound);
    if (!isSoundEnabled() || !recording) return false;

    // The player flag wins over the UI flag, and either one replaces a channel that the caller
    // named.
    if (options.isPlayerFx) {
        options.channel = getNextAvailablePlayerSoundFxChannel();
    } else if (options.isUiFx) {
        options.channel = getNextAvailableUiSoundFxChannel();
    } else if (!options.channel) {
        options.channel = getNextAvailableSoundFxChannel();
    }
    const int channel = numberOf(*options.channel);
    app_.log().print("SFX: Playing sfx {} on channel {}", recording->label, channel);
    return state_->audio.play(recording->clip, {.channel = channel}).has_value();
}

bool Sfx::isFxChannelPlaying(Channel channel) const {
    return isSoundEnabled() && state_->audio.isChannelPlaying(numberOf(channel));
}

bool Sfx::playMusic(Music music, MusicOptions options) {
    const Recording* recording = findIn(state_->music, music);
    if (!isMusicEnabled() || !recording) return false;

    const int channel = numberOf(options.channel);
    setVolume(kBackgroundMusicVolume, options.channel);
    app_.log().print("SFX: Playing music {} on channel {}", recording->label, channel);
    // A fade still waiting would stop the new music: begun 300 after a fadeMusic, it would be cut
    // off 250 later, when the 550 are up.
    state_->pendingFade.clear();
    return state_->audio.play(recording->clip, {channel, options.loops, options.fadeIn}).has_value();
}

bool Sfx::fadeMusic(Channel channel, std::optional<Music> music, double time) {
    if (!fadeOut(channel, time)) return false;
    app_.log().print("SFX: fadeMusic");
    // A second fade replaces the first, whose endFade then never runs.
    state_->pendingFade.clear();
    app_.runtime().timers().after(state_->pendingFade, kFadeStopDelay, [this, channel, music] {
        app_.log().print("SFX: fadeMusic - done");
        endFade(channel, music);
    });
    return true;
}

bool Sfx::fadeMusicTo(Channel channel, std::optional<Music> from, std::optional<Music> to, double time) {
    if (!fadeOut(channel, time)) return false;
    state_->pendingFade.clear();
    app_.runtime().timers().after(state_->pendingFade, kFadeSwapDelay, [this, channel, from, to] {
        // The old music is stopped before the next starts; the other way round, the stop would
        // silence the new one on a shared channel.
        endFade(channel, from);
        if (to) playMusic(*to);
    });
    return true;
}

// Leaves the channel ready for reuse: silent, its music back at the start if one was named, and at
// background volume.
void Sfx::endFade(Channel channel, std::optional<Music> music) {
    stop(channel);
    if (music) rewind(*music);
    setVolume(kBackgroundMusicVolume, channel);
}

bool Sfx::fadeOut(Channel channel, double time) {
    if (!isMusicEnabled()) return false;
    state_->audio.fadeOut(numberOf(channel), time);
    return true;
}

bool Sfx::pause(Channel channel) {
    if (!isMusicEnabled()) return false;
    app_.log().print("SFX: Pausing channel {}", numberOf(channel));
    state_->audio.pause(numberOf(channel));
    return true;
}

bool Sfx::resume(Channel channel) {
    if (!isMusicEnabled()) return false;
    app_.log().print("SFX: Resuming channel {}", numberOf(channel));
    state_->audio.resume(numberOf(channel));
    return true;
}

bool Sfx::stop(Channel channel) {
    if (!isMusicEnabled()) return false;
    app_.log().print("SFX: Stopping channel {}", numberOf(channel));
    state_->audio.stop(numberOf(channel));
    return true;
}

bool Sfx::rewind(Music music) {
    const Recording* recording = findIn(state_->music, music);
    if (!isMusicEnabled() || !recording) return false;
    app_.log().print("SFX: Rewinding handle {}", recording->label);
    state_->audio.rewind(recording->clip);
    return true;
}

bool Sfx::isChannelPlaying(Channel channel) const {
    return isMusicEnabled() && state_->audio.isChannelPlaying(numberOf(channel));
}

std::optional<double> Sfx::getVolume(Channel channel) const {
    if (!isVolumeUnlocked(channel)) return std::nullopt;
    return state_->audio.volume(numberOf(channel));
}

bool Sfx::setVolume(double volume, Channel channel) {
    if (!isVolumeUnlocked(channel)) return false;
    state_->audio.setVolume(numberOf(channel), volume);
    return true;
}

// Jingles and every other channel but the background music follow the sound setting here, whereas
// pause, resume and stop follow the music setting for any channel.
bool Sfx::isVolumeUnlocked(Channel channel) const {
    return channel == Channel::BackgroundMusic ? isMusicEnabled() : isSoundEnabled();
}

// The seventh effect channel is only ever used by name.
Channel Sfx::getNextAvailableSoundFxChannel() const {
    return firstIdleOf(Channel::SoundFx1, Channel::SoundFx6);
}

Channel Sfx::getNextAvailablePlayerSoundFxChannel() const {
    return firstIdleOf(Channel::PlayerFx1, Channel::PlayerFx4);
}

Channel Sfx::getNextAvailableUiSoundFxChannel() const {
    return firstIdleOf(Channel::UiFx1, Channel::UiFx3);
}

// Needs the channels from first to last to have consecutive numbers. With the first two busy it
// gives the third; with all busy it gives the first again. It asks Audio directly, because
// isChannelPlaying() answers false for every channel while music is off.
Channel Sfx::firstIdleOf(Channel first, Channel last) const {
    for (int channel = numberOf(first); channel <= numberOf(last); ++channel) {
        if (!state_->audio.isChannelPlaying(channel)) return static_cast<Channel>(channel);
    }
    return first;
}

// Only stores the setting. Since stop() does nothing once music is off, a caller that wants
// silence must stop the channel before turning it off.
void Sfx::setMusicEnabled(bool isEnabled) {
    app_.gameData().gameSettings.musicEnabled = isEnabled;
}

void Sfx::setSoundEnabled(bool isEnabled) {
    app_.gameData().gameSettings.soundEnabled = isEnabled;
}

bool Sfx::isMusicEnabled() const {
    return app_.gameData().gameSettings.musicEnabled;
}

bool Sfx::isSoundEnabled() const {
    return app_.gameData().gameSettings.soundEnabled;
}

} // namespace dz
