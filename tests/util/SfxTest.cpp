/*
 * Checks which clip sits on which mixer channel after sounds are played, fades are run and
 * settings are switched. Sounds go in through Sfx and are looked up in the runtime's audio by the
 * file name of the clip, while wait lets the timers of the fades run.
 */
#include "util/Sfx.h"

#include "platform/audio/Audio.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

struct SfxTest : testing::Test, TestApp {
    // Members are set up before this body runs, so the reference declared below is already bound.
    SfxTest() { sfx.initialize2(); }

    // Gives an empty name for a channel without a clip.
    std::string stemOn(int channel) {
        const auto clip = runtime.audio().soundOn(channel);
        return clip ? clip->file.stem().string() : "";
    }

    Sfx& sfx = app.sfx();
};

TEST_F(SfxTest, LevelSoundsComeWithTheirBatchAndEveryFileIsThere) {
    EXPECT_FALSE(sfx.play(Sound::Jump));
    sfx.initializeGameSounds();
    for (int sound = 0; sound <= static_cast<int>(Sound::WheelBotJump); ++sound)
        EXPECT_TRUE(sfx.play(static_cast<Sound>(sound))) << sound;
    for (int music = 0; music <= static_cast<int>(Music::Train2); ++music)
        EXPECT_TRUE(sfx.playMusic(static_cast<Music>(music))) << music;
    // Switch stays refused even after the level's batch is loaded.
    EXPECT_FALSE(sfx.play(Sound::Switch));
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(SfxTest, EachGroupFillsItsOwnChannelsAndThenReusesTheFirst) {
    // Six plays fill channels 2 to 7, so Cancel, the seventh, takes channel 2 again and leaves 8
    // empty.
    for (int i = 0; i < 6; ++i)
        sfx.play(Sound::Unlock);
    sfx.play(Sound::Cancel);
    sfx.play(Sound::InApp, {.isPlayerFx = true});
    sfx.play(Sound::InApp, {.channel = Channel::UiFx1});
    sfx.play(Sound::MenuClick, {.isUiFx = true});
    EXPECT_EQ(stemOn(2), "back_cancel");
    EXPECT_EQ(stemOn(7), "unlock_level");
    EXPECT_EQ(stemOn(8), "");
    EXPECT_EQ(stemOn(10), "in_app_purchase");
    EXPECT_EQ(stemOn(15), "confirm");
}

TEST_F(SfxTest, FadesEndOnTheirFixedTimersEvenWithEffectsOff) {
    sfx.setSoundEnabled(false);
    EXPECT_FALSE(sfx.play(Sound::MenuClick));
    sfx.playMusic(Music::MenuBackground);
    // The 100 given here does not time the change of track, which comes between 1000 and 1100 ms.
    sfx.fadeMusicTo(Channel::BackgroundMusic, Music::MenuBackground, Music::Map, 100);
    wait(1000);
    EXPECT_NE(stemOn(1), "rebels1");
    wait(100);
    EXPECT_EQ(stemOn(1), "rebels1");
    EXPECT_EQ(sfx.getVolume(Channel::BackgroundMusic), 0.6);

    wait(1000);
    sfx.fadeMusic(Channel::BackgroundMusic, Music::Map, 1000);
    // The 1000 given does not count either: the fade ends between 500 and 600 ms.
    wait(500);
    EXPECT_TRUE(sfx.isChannelPlaying(Channel::BackgroundMusic));
    wait(100);
    EXPECT_FALSE(sfx.isChannelPlaying(Channel::BackgroundMusic));
}

TEST_F(SfxTest, NoEarlierFadeTouchesANewerTrack) {
    sfx.playMusic(Music::MenuBackground);
    sfx.fadeMusicTo(Channel::BackgroundMusic, Music::MenuBackground, Music::Map);
    sfx.fadeMusic(Channel::BackgroundMusic, Music::MenuBackground);
    sfx.playMusic(Music::Credits);
    sfx.initialize2();
    // Long enough for both fades started above to have ended, had they still been running.
    wait(2000);
    EXPECT_EQ(stemOn(1), "credits");

    sfx.setMusicEnabled(false);
    EXPECT_FALSE(sfx.isChannelPlaying(Channel::BackgroundMusic));
    EXPECT_FALSE(sfx.stop(Channel::BackgroundMusic));
    // A stopped channel still reports its last clip, so a name from stemOn does not mean that it
    // is playing.
    EXPECT_EQ(stemOn(1), "credits");
}

} // namespace
} // namespace dz
