#pragma once

#include "model/Sounds.h"

#include <memory>
#include <optional>

namespace dz {

class App;

// Without any of these an effect takes the next free effect channel.
struct SoundOptions {
    std::optional<Channel> channel;
    bool isPlayerFx = false;
    bool isUiFx = false;
};

struct MusicOptions {
    static constexpr int kForever = -1;

    Channel channel = Channel::BackgroundMusic;
    int loops = kForever;
    double fadeIn = 1000;
};

// All the game's audio. A call that depends on the music or the sound switch does nothing and answers false while that
// switch is off; so does playing something that has not been loaded yet.
class Sfx {
public:
    static constexpr double kBackgroundMusicVolume = 0.6;
    static constexpr double kJingleVolume = 0.5;

    explicit Sfx(App& app);
    ~Sfx();

    // Each loads one batch, once: the maker's jingle; the menus' sounds and tracks; the levels'.
    void initialize();
    void initialize2();
    void initializeGameSounds();
    // Releases all that was loaded.
    void destroy();

    // Under the sound switch.
    bool play(Sound sound, SoundOptions options = {});
    bool isFxChannelPlaying(Channel channel) const;

    // Under the music switch, whichever the channel.
    bool playMusic(Music music, MusicOptions options = {});
    // Stops the channel and rewinds the track after 550 ms, however long the fade.
    bool fadeMusic(Channel channel, std::optional<Music> music, double time = 500);
    // Does the same after 1050 ms, and then plays the other track.
    bool fadeMusicTo(Channel channel, std::optional<Music> from, std::optional<Music> to, double time = 1000);
    bool fadeOut(Channel channel, double time = 1000);
    bool pause(Channel channel);
    bool resume(Channel channel);
    bool stop(Channel channel);
    bool rewind(Music music);
    bool isChannelPlaying(Channel channel) const;

    // The music channel's volume is under the music switch, every other under the sound switch.
    std::optional<double> getVolume(Channel channel) const;
    bool setVolume(double volume, Channel channel);

    Channel getNextAvailableSoundFxChannel() const;
    Channel getNextAvailablePlayerSoundFxChannel() const;
    Channel getNextAvailableUiSoundFxChannel() const;

    // Flipping a switch neither saves nor touches what is already playing.
    void setMusicEnabled(bool isEnabled);
    void setSoundEnabled(bool isEnabled);
    bool isMusicEnabled() const;
    bool isSoundEnabled() const;

private:
    struct State;

    bool isVolumeUnlocked(Channel channel) const;
    Channel firstIdleOf(Channel first, Channel last) const;
    void endFade(Channel channel, std::optional<Music> music);

    App& app_;
    std::unique_ptr<State> state_;
};

} // namespace dz
