/*
 * Plays the story from the first launch to the first level as a newcomer would, with taps, touches
 * and the back key, and checks each hand-over from intro to tutorial to level to map. Newcomer
 * drives it: readUntil taps through dialogue, the learn methods carry the tutorial forward, and
 * the look-ups ask the running game each time. TutorialTest begins where the intro has been
 * skipped. Waits are counted in frames, so the time a helper spends decides what the next check
 * sees. Further tests meet a damaged picture or a missing actor, or look at the actors alone.
 */
#include "game/Hud.h"
#include "game/sprite/npc/Bodyguard.h"
#include "game/sprite/npc/KidScientist.h"
#include "game/sprite/npc/StoryActors.h"
#include "game/sprite/npc/TutorialPlayer.h"
#include "maps/MapBaker.h"
#include "platform/display/Display.h"
#include "platform/files/Files.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "scripts/tutorial/PhonePicture.h"
#include "support/FrontEndFixture.h"
#include "support/LevelFixture.h"
#include "support/Showing.h"
#include "util/Localization.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kLongestScene = 4000;
constexpr drive::LevelId kIntro{1, 0};
constexpr Vec2 kToMap{400, 278};

// Somebody with a mouse, who reads nothing.
struct Newcomer : drive::Driver {
    using Driver::Driver;

    // May be null, and so may the level behind it, as isIn allows for. level() follows both
    // pointers unchecked, so ask isIn first where the level may be absent.
    Game* game() { return Game::of(app()); }
    Level& level() { return *game()->level(); }
    Vec2 centre() { return app().edges().center(); }
    // The text is translated before the search, so the same words work in whatever language is
    // set.
    bool sees(std::string_view text) { return showingText(app(), app().translate(text)) != nullptr; }
    bool isIn(int number) { return game() != nullptr && game()->level() != nullptr && level().levelNumber == number; }
    bool hasTutorial() { return !showing<TutorialPlayer>(runtime()).empty(); }
    TutorialPlayer& puppet() { return *showing<TutorialPlayer>(runtime()).at(0); }
    template <class T>
    T& actor() {
        return *level().sprites.all<T>().at(0);
    }

    // Tests the condition before each frame, so one that already holds costs no time. The finger
    // goes down on even frames and up on odd ones, which makes a tap every two frames, 45 above
    // the centre.
    bool readUntil(FunctionRef<bool()> condition) {
        for (int frame = 0; frame < kLongestScene; ++frame) {
            if (condition()) return true;
            touch(1, frame % 2 == 0 ? TouchPhase::Began : TouchPhase::Ended, centre() + Vec2{0, -45});
            step();
        }
        return false;
    }
    bool reachesTutorial() {
        const bool isThere = stepUntil([&] { return hasTutorial(); }, 200);
        step(10);
        return isThere;
    }
    bool reachesPlay() {
        return stepUntil([&] { return isIn(1) && game()->isPlaying(); }, 400);
    }
    void tapAndWait(Vec2 at, int frames = 20) {
        tap(at);
        step(frames);
    }
    // Waits for no frame after the tap, so a caller can look at what the skip does from its first
    // moment.
    void tapSkip() { tapAndWait({app().edges().rightX - 40, 30}, 0); }
    // On the half of the button that lies over the d-pad's side of the screen.
    void tapNext() { tapAndWait(centre() + Vec2{-20, 110}); }
    Vec2 thumbRest() { return {60, app().edges().bottomY - 50}; }

    // Needs the opening page on show and ends at the jump step. The 160 frames give the joystick
    // lesson time to accept NEXT; EachStepWaitsForWhatItAsks shows that a hurried one is ignored.
    void learnToMove() {
        tapNext();
        tapAndWait(thumbRest(), 160);
        tapNext();
    }
    // A jump alone leads on to the punch step, so there is no NEXT between the two buttons.
    void learnEverything() {
        learnToMove();
        tapAndWait(app().gameData().controls.jumpButton, 30);
        tapAndWait(app().gameData().controls.punchButton);
        tapNext();
    }
};

// The first level is cut down to a straight run; the routes play the real one.
TEST(Opening, LeadsANewPlayerToTheMapAndKeepsTheProgress) {
    // Both players share this folder, so the second finds the progress that the first one saved.
    const TemporaryFolder documents;
    const TemporaryFolder resources;
    Files({.resources = {resources.path()}}).write(Folder::Resource, "map/w1-l1.json", bake::bakeMap(R"(camera
        levelSettings levelIntroScript=Tutorial
        grid 0,14
        ....P..... ..F....T..
        ########## ##########
        end)"));
    const drive::DriverOptions options{
        .launch = {.documents = documents.path().string(), .resources = resources.path().string()}, .isSketch = true};
    const auto play = [](Newcomer& player) {
        player.step(180);
        player.tapAndWait(player.centre(), 120);
    };
    {
        // The inner block ends the first player before the second starts, like leaving the game
        // and opening it again.
        Newcomer player(options);
        play(player);
        ASSERT_TRUE(player.isIn(0));
        ASSERT_TRUE(player.readUntil([&] { return player.hasTutorial(); }));
        player.step(10);
        player.learnEverything();
        ASSERT_TRUE(player.sees("HAVE FUN!"));
        player.tapNext();
        ASSERT_TRUE(player.reachesPlay());

        player.touch(1, TouchPhase::Began, player.thumbRest());
        player.step(10);
        player.touch(1, TouchPhase::Moved, player.thumbRest() + Vec2{40, 0});
        ASSERT_TRUE(
            player.stepUntil([&] { return player.app().scenes().overlayName() == scene::kLevelComplete; }, 900));
        player.touch(1, TouchPhase::Ended, player.thumbRest());
        player.step(400);
        player.tapAndWait(kToMap, 150);
        EXPECT_EQ(player.app().scenes().currentName(), scene::kLevelSelect);
        EXPECT_THAT(player.reported(), IsEmpty());
    }
    Newcomer player(options);
    play(player);
    EXPECT_EQ(player.app().scenes().currentName(), scene::kLevelSelect);
}

TEST(Opening, PlaysItsBeatsInEveryLanguage) {
    for (const Language language : {Language::English, Language::Spanish, Language::French, Language::Portuguese}) {
        Newcomer player({.level = kIntro});
        // Set before the intro's level is up, so that its dialogue is made in this language.
        player.app().localization().setLocale(language);
        ASSERT_TRUE(player.stepUntil([&] { return player.isIn(0); }, 100));
        PlayerNPC& kelvo = player.actor<PlayerNPC>();
        const double ground = kelvo.levelPosY();
        double peak = ground;
        std::vector<std::string> guardPoses;
        // The condition also takes notes on each frame: the least y, which is the highest point of
        // the jump since y grows downwards, and each change of the guard's pose, so a pose held
        // for many frames is listed once.
        ASSERT_TRUE(player.readUntil([&] {
            peak = std::min(peak, kelvo.levelPosY());
            const std::string& pose = player.actor<Bodyguard>().sequence();
            if (guardPoses.empty() || guardPoses.back() != pose) guardPoses.push_back(pose);
            return kelvo.levelPosX() > 960;
        }));

        EXPECT_NEAR(ground - peak, 153.9, 0.2);
        EXPECT_NEAR(kelvo.levelPosY(), ground, 1e-6);
        EXPECT_THAT(guardPoses, ElementsAre("standIdle", "turnRight", "punchRight", "standIdle", "walkRight"));
        EXPECT_EQ(std::count(player.soundsPlayed().begin(), player.soundsPlayed().end(), "jump_attack_bounce"), 4);
        EXPECT_THAT(player.soundsPlayed(), Contains("pick_up_item"));
        EXPECT_EQ(player.level().player().scrap, 0);
        EXPECT_TRUE(player.reachesTutorial());
        EXPECT_THAT(player.reported(), IsEmpty());
    }
}

TEST(Opening, CanBeSkippedAtAnyMomentAndHandsOverOnce) {
    const auto skipsOnce = [](Newcomer& player, bool byKey) {
        byKey ? player.press(Key::Back) : player.tapSkip();
        ASSERT_TRUE(player.reachesTutorial());
        // A second hand-over would load another level and turn this handle false within the 60
        // frames.
        const Handle<Level> first = player.level();
        player.step(60);
        EXPECT_TRUE(first);
        EXPECT_THAT(player.app().scenes().overlayName(), IsEmpty());
        EXPECT_FALSE(player.sees(" KELVO") || player.sees(" KID SCIENTIST"));
        EXPECT_THAT(player.reported(), IsEmpty());
    };
    // The step of 131 is odd, so frames alternates between even and odd, and the runs between the
    // back key and a tap.
    for (int frames = 0; frames < 2100; frames += 131) {
        SCOPED_TRACE(frames);
        Newcomer player({.level = kIntro});
        ASSERT_TRUE(player.stepUntil([&] { return player.sees("SKIP"); }, 100));
        int left = frames;
        // left reaches 0 after that many frames of reading; 950 stops the run just short of 960,
        // from where the loop below tries the fade.
        player.readUntil([&] { return left-- == 0 || player.actor<PlayerNPC>().levelPosX() > 950; });
        skipsOnce(player, frames % 2 == 0);
    }
    for (const int framesIntoTheFade : {2, 11, 13, 15}) {
        SCOPED_TRACE(framesIntoTheFade);
        Newcomer player({.level = kIntro});
        ASSERT_TRUE(player.readUntil([&] { return player.isIn(0) && player.actor<PlayerNPC>().levelPosX() > 960; }));
        player.step(framesIntoTheFade);
        skipsOnce(player, true);
    }
}

TEST(Opening, NamesAMissingActorAndGoesOnToTheFirstLevel) {
    // The map has no sprites but the hero, so the script cannot find its actors; it must name one
    // that it misses and still reach the tutorial.
    LevelFixture f("levelSettings startScript=JunkyardIntro\ngrid\n.P.\n###\nend",
                   {.level = kIntro, .waitsForPlay = false});
    EXPECT_TRUE(f.stepUntil([&] { return !showing<TutorialPlayer>(f.runtime()).empty(); }, 200));
    EXPECT_THAT(f.reported(), Contains(HasSubstr("\"bodyguard2\"")));
}

// A backdrop of 2 x 2 whose chunks are whole but whose compressed stream ends too soon, which only decoding finds.
constexpr std::string_view kUnfinishedBackdrop{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x08\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0"
    "\x1f\x4e\x5f\x69\x99\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    65};

// The damage shows as the opening first draws the picture, and refuses the level there: in the story of the intro,
// and behind a title card.
TEST(Opening, ADamagedPictureRefusesTheLevelAsSoonAsItIsDrawn) {
    const TemporaryFolder resources;
    Files({.resources = {resources.path()}})
        .write(Folder::Resource, "images/backgrounds/JunkyardBackground01.png", std::string(kUnfinishedBackdrop));
    for (const drive::LevelId id : {kIntro, drive::LevelId{1, 2}}) {
        Newcomer player({.launch = {.resources = resources.path().string()}, .level = id});
        player.step(30);
        // The level has loaded and lasted 30 frames with the picture undecoded; only the draw
        // below finds the damage, and the step after it takes the level away.
        ASSERT_TRUE(player.isIn(id.level) && !player.game()->isPlaying());
        player.runtime().display().draw();
        player.step();
        EXPECT_EQ(player.game()->level(), nullptr) << id.level;
        EXPECT_NE(player.runtime().services().alert(), nullptr);
        EXPECT_THAT(player.reported(), ElementsAre(HasSubstr("JunkyardBackground01.png")));
    }
}

// Skips the intro for every test. The results are not asserted, as ASSERT does not work in a
// constructor, so a tutorial that fails to come shows in the test's own checks.
struct TutorialTest : testing::Test, Newcomer {
    TutorialTest() : Newcomer({.level = kIntro}) {
        stepUntil([&] { return sees("SKIP"); }, 100);
        tapSkip();
        reachesTutorial();
    }
};

TEST_F(TutorialTest, EachStepWaitsForWhatItAsks) {
    // Twenty taps in twenty frames go past the opening page but must not carry on through the
    // joystick step, which waits for a thumb.
    for (int frame = 0; frame < 20; ++frame) {
        touch(1, TouchPhase::Began, centre() + Vec2{0, 110});
        touch(1, TouchPhase::Ended, centre() + Vec2{0, 110});
        step();
    }
    tapAndWait({60, 130});
    tapAndWait({0, 0}); // where the unseen NEXT lies
    EXPECT_TRUE(sees("  TAP AND HOLD ON THE\nLEFT TO SPAWN A JOYSTICK."));
    tapAndWait(thumbRest());
    tapAndWait(thumbRest());
    // This NEXT comes 40 frames after the first thumb, too soon to count, so the sliding step
    // stays.
    tapNext();
    EXPECT_TRUE(sees("SLIDE RIGHT TO MOVE RIGHT.\n SLIDE LEFT TO MOVE LEFT."));
    step(120);
    tapNext();
    step(120);
    tapNext();
    EXPECT_TRUE(sees("TAP UP ICON TO JUMP."));
    tapAndWait(app().gameData().controls.jumpButton, 30);
    // The first jump has already brought the punch step. A second jump and a NEXT must leave it
    // there, since it asks for a punch.
    tapAndWait(app().gameData().controls.jumpButton, 30);
    tapNext();
    EXPECT_TRUE(sees("TAP FIST ICON TO PUNCH."));
}

TEST_F(TutorialTest, ThePuppetRunsAndJumpsWithinThePicture) {
    learnToMove();
    // Finger 2 holds the stick, so finger 1 is free for the jump button at the same time.
    touch(2, TouchPhase::Began, thumbRest());
    touch(2, TouchPhase::Moved, thumbRest() + Vec2{40, 0});
    step(10);
    EXPECT_NEAR(puppet().x - centre().x, 21, 1e-9);
    step(40);
    // 21 in the first 10 frames would make 105 after 50, but the picture stops him at 75.
    EXPECT_EQ(puppet().x - centre().x, 75);
    EXPECT_EQ(puppet().sequence(), "runRight");

    touch(1, TouchPhase::Began, app().gameData().controls.jumpButton);
    // The jump is over by frame 22: 25.3 up at the halfway point, then exactly back on the ground
    // line.
    step(11);
    EXPECT_NEAR(centre().y - puppet().y, 25.3, 1e-9);
    step(11);
    EXPECT_EQ(puppet().y, centre().y);
}

// The left thumb of the joystick step and the right one of the jump step.
TEST_F(TutorialTest, APicturedThumbIsPressingAsItComesIntoView) {
    const auto pressingThumb = [&]() -> AnimatedImage* {
        for (AnimatedImage* each : showing<AnimatedImage>(runtime())) {
            if (each->sequence() == "press") return each;
        }
        return nullptr;
    };
    tapNext();
    ASSERT_TRUE(stepUntil([&] { return pressingThumb() != nullptr; }, 60));
    // An alpha below 1 means that the thumb is still fading in while it already presses.
    EXPECT_LT(pressingThumb()->alpha(), 1);

    tapAndWait(thumbRest(), 160);
    tap(centre() + Vec2{-20, 110});
    ASSERT_TRUE(stepUntil([&] { return sees("TAP UP ICON TO JUMP.") && pressingThumb() != nullptr; }, 60));
    EXPECT_LT(pressingThumb()->alpha(), 1);
}

// The real buttons stand in front of the pictured phone and hands, which must show nothing below the top of their row
// between its ends but behind a button, from the moment the punch button comes. The hand that reaches for it is shown
// whole: nothing of it is cut away.
TEST(Tutorial, TheHandThatReachesForThePunchStaysClearOfTheRealButtonsOnEveryDevice) {
    for (const char* device : {"desktop", "android", "iphone", "ipad", "kindle", "small"}) {
        Newcomer player({.launch = {.device = device}, .level = kIntro});
        player.stepUntil([&] { return player.sees("SKIP"); }, 100);
        player.tapSkip();
        ASSERT_TRUE(player.reachesTutorial()) << device;
        player.learnToMove();
        player.tap(player.app().gameData().controls.jumpButton);
        const auto punchButtons = [&] {
            return showingPictures(player.app(), AtlasId::UISprites, "PunchControlButton");
        };
        ASSERT_TRUE(player.stepUntil([&] { return !punchButtons().empty(); }, 30)) << device;
        ASSERT_TRUE(player.sees("TAP FIST ICON TO PUNCH.")) << device;

        // These two buttons bound the area checked: from the left edge of one to the right edge of
        // the other, and from the higher top down to the bottom of the screen.
        const Rect punch = punchButtons().at(0)->contentBounds();
        const Rect jump = showingPictures(player.app(), AtlasId::UISprites, "JumpControlButton").at(0)->contentBounds();
        const int left = static_cast<int>(std::min(punch.left(), jump.left()));
        const int right = static_cast<int>(std::max(punch.right(), jump.right()));
        const int top = static_cast<int>(std::min(punch.top(), jump.top()));
        PhonePicture& phone = *showing<PhonePicture>(player.runtime()).at(0);
        const Size screen = player.runtime().display().screen().content;
        for (int frame = 0; frame < 90; frame += 6) {
            // Captures the phone alone, without the real buttons, so any pixel with alpha above 0
            // in the area belongs to the picture.
            const Bitmap picture = player.runtime().display().capture(phone, static_cast<int>(screen.width),
                                                                      static_cast<int>(screen.height));
            int inked = 0;
            for (int y = top; y < picture.height; ++y) {
                for (int x = left; x < right; ++x) {
                    const Vec2 centre{x + 0.5, y + 0.5};
                    if (punch.contains(centre) || jump.contains(centre)) continue;
                    inked += picture.pixels[static_cast<std::size_t>(y * picture.width + x)] >> 24 != 0;
                }
            }
            EXPECT_EQ(inked, 0) << device << ", frame " << frame;

            int cut = 0;
            for (const char* look : {"TutorialRightThumb", "TutorialRightThumbPressed", "TutorialRightThumbShort",
                                     "TutorialRightThumbShortPressed"}) {
                for (Image* hand : showingPictures(player.app(), AtlasId::Tutorial, look)) {
                    // Alone, it may be snapped a pixel away from its place in the picture.
                    const Bitmap alone = player.runtime().display().capture(*hand, picture.width, picture.height);
                    const auto isInked = [&](const Bitmap& bitmap, int x, int y) {
                        // The neighbours of an edge pixel can lie outside the bitmap; they count
                        // as blank and are never read.
                        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height &&
                               bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] >> 24 != 0;
                    };
                    for (int y = 0; y < alone.height; ++y) {
                        for (int x = 0; x < alone.width; ++x) {
                            bool isNear = false;
                            // A pixel of the hand counts as cut only if its whole 3 by 3
                            // neighbourhood in the picture is blank, which forgives a shift of one
                            // pixel.
                            for (int dy = -1; dy <= 1; ++dy) {
                                for (int dx = -1; dx <= 1; ++dx)
                                    isNear = isNear || isInked(picture, x + dx, y + dy);
                            }
                            cut += isInked(alone, x, y) && !isNear;
                        }
                    }
                }
            }
            EXPECT_EQ(cut, 0) << device << ", frame " << frame;
            player.step(6);
        }
    }
}

TEST_F(TutorialTest, TheBackKeySkipsWhateverIsPendingAndThenPausesTheLevel) {
    learnToMove();
    // Back passes over what the tutorial still has pending. The tap and the second Back follow at
    // once, and no menu may open before the level plays.
    press(Key::Back);
    tap(app().gameData().controls.jumpButton);
    press(Key::Back);
    ASSERT_TRUE(reachesPlay());
    EXPECT_FALSE(hasTutorial());
    EXPECT_THAT(app().scenes().overlayName(), IsEmpty());
    press(Key::Back);
    step(10);
    EXPECT_EQ(app().scenes().overlayName(), scene::kInGameMenu);
}

TEST(StoryActors, HaveAllTheirPicturesAndKeepToTheirOwnRules) {
    LevelFixture f(R"(grid
                      .......... ..........
                      .......... ..........
                      .......... ..........
                      .P........ ..........
                      ########## ##########
                      end
                      bodyguard 8,3
                      kidScientist 12,3 scene=bgBoss
                      console 14,3
                      helicopter 14,2
                      programmerDovrin 4,3
                      programmerMaelis 5,3
                      programmerTorvek 6,3
                      programmerQuillon 7,3)");
    const Vec2 puppetPlace = f.first<KidScientist>().levelPos();
    Bodyguard& guard = f.first<Bodyguard>();
    f.first<Console>().play("animationStart");
    // The first blow only staggers him, and he dashes once he has recovered; the second kills him.
    guard.onTakeDamage({});
    EXPECT_EQ(guard.sequence(), "gettingHitLeft");
    f.step(50);
    EXPECT_EQ(guard.sequence(), "dashLeft");
    EXPECT_EQ(f.first<KidScientist>().levelPos(), puppetPlace);
    EXPECT_EQ(f.first<Console>().sequence(), "animation");
    guard.onTakeDamage({});
    EXPECT_TRUE(guard.isDead);
    EXPECT_THAT(f.reported(), IsEmpty());
}

} // namespace
} // namespace dz
