/*
 * Plays the boss fight and the finale after it frame by frame with scripted input, and checks what
 * the player would meet. Laboratory walks the hero in until the entrance script takes over; its
 * helpers then skip to the first fall, wait for a given move or land a blow once the boss can be
 * hurt. The game moves on only as frames are stepped or read, so the order of these calls decides
 * which moment is tested. Two tests use small maps of their own to watch a bomb or a fireball
 * without the boss.
 */
#include "app/SceneNames.h"
#include "game/Hud.h"
#include "game/controls/ButtonPad.h"
#include "game/sprite/enemies/bosses/KidScientistBoss.h"
#include "game/sprite/enemies/projectiles/BgBombFire.h"
#include "game/sprite/enemies/projectiles/KsBomb.h"
#include "modals/CreditsRoll.h"
#include "ostrel/Ostrel.h"
#include "support/Showing.h"
#include "support/Story.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using Move = KidAttacks::Move;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The shipped level, from the moment its scene begins.
class Laboratory : public Story {
public:
    // Google Test's ASSERT macros work only in functions that return void, not in constructors, so
    // the walk is a method of its own.
    Laboratory() : Story({3, 9}) { walkIn(); }

    KidScientistBoss& kid() { return *level().sprites.all<KidScientistBoss>().at(0); }
    template <class T>
    std::vector<T*> all() {
        return level().sprites.all<T>();
    }
    bool awaitMove(Move move) {
        return readUntil([&] { return kid().attacks().move() == move; });
    }

    void walkIn() {
        ASSERT_TRUE(awaitPlay());
        level().sendSpriteNow(hero(), {1700, 888});
        hero().right();
        ASSERT_TRUE(stepUntil([this] { return level().systemEventsDisabledDuringScript; }, 60));
    }

    // Leaves the hero out of harm's way.
    void skipToFight() {
        ASSERT_TRUE(stepUntil([this] { return showingText(app(), "SKIP") != nullptr; }, 300));
        press(Key::Back);
        ASSERT_TRUE(awaitMove(Move::Falling));
        hero().isInvincible = true;
    }

    // Waits up to 30 frames for his invincibility to lapse, so that the blow counts. A damage of 0
    // serves as a blow that costs no health.
    void strike(int damage) {
        ASSERT_TRUE(stepUntil([this] { return !kid().isInvincible; }, 30));
        kid().onTakeDamage({.damage = damage});
    }

    // Counts frames from the next landing to the first new bomb; 100 means that none came. It
    // waits for Falling first, so a boss already standing is not taken for a new landing, and it
    // clears old bombs, which would end the count at 0.
    int framesFromLandingToBomb() {
        awaitMove(Move::Falling);
        for (KsBomb* bomb : all<KsBomb>())
            bomb->destroy();
        awaitMove(Move::Standing);
        int frames = 0;
        for (; all<KsBomb>().empty() && frames < 100; ++frames)
            step();
        return frames;
    }

    // Must be the last call on a story, since it ends with the pause menu open. Its ASSERT leaves
    // only this method, so loops that call it look at HasFailure to stop.
    void expectWorkingFight() {
        ASSERT_TRUE(awaitMove(Move::Standing));
        EXPECT_EQ(kid().levelPos(), (Vec2{2172, 888}));
        EXPECT_NEAR(level().ostrel.cameraX, 1978, 2);
        EXPECT_EQ(hero().hp, 3);
        EXPECT_THAT(all<KSProjectile>(), IsEmpty());
        strike(1);
        EXPECT_EQ(kid().health, 11);

        hero().isInvincible = true;
        key(Key::A, KeyPhase::Down);
        step(80);
        EXPECT_NEAR(hero().box().left(), 1752, 1) << "he walks as far as the closed door";
        runtime().system.emit(SystemEvent::ApplicationSuspend);
        step(2);
        EXPECT_TRUE(isInMenu());
        EXPECT_THAT(reported(), IsEmpty());
    }
};

TEST(KSFight, SkippingOrPausingAnywhereInTheEntranceGivesTheSameFight) {
    int length = 0;
    Laboratory watched;
    // A blow during the entrance must not count: expectWorkingFight still wants a health of 11
    // after its own strike.
    watched.kid().onTakeDamage({});
    // The comma expression raises length at each check, so it ends as the number of checks up to
    // the first fall.
    watched.readUntil([&] { return ++length, watched.kid().attacks().move() == Move::Falling; });
    EXPECT_EQ(watched.timesPlayed("enemy_projectile_shoot"), 8);
    watched.expectWorkingFight();

    for (int frame = 0; frame < length - 2 && !HasFailure(); frame += 23) {
        for (const bool pauses : {false, true}) {
            SCOPED_TRACE(fmt::format("{} at frame {}", pauses ? "pause" : "skip", frame));
            Laboratory lab;
            lab.read(frame);
            if (pauses) {
                lab.level().host.showMenu(false);
                lab.step(45);
            }
            lab.press(Key::Back);
            ASSERT_TRUE(lab.stepUntil([&] { return !lab.isInMenu(); }, 90));
            // The second press is left out when four frames or fewer of the entrance remain,
            // because Back during play opens the menu instead of skipping.
            if (!pauses && frame + 4 < length) lab.press(Key::Back);
            lab.expectWorkingFight();
        }
    }
}

TEST(KSFight, LosingPlaysTheSceneAgain) {
    Laboratory lab;
    lab.skipToFight();
    lab.strike(1);
    lab.hero().isInvincible = false;
    const Handle<Level> lost = lab.level();
    ASSERT_TRUE(lab.stepUntil([&] { return !lost; }, kLongestScene)) << "standing still must be fatal";
    lab.walkIn();
    // The lost boss had been struck once already; 11 after the strike in here, not 10, shows that
    // the new one began with full health.
    lab.expectWorkingFight();
}

TEST(KSFight, TakeOffsComeInTurnAndABlowOnTheFloorOnlyInterruptsThem) {
    Laboratory lab;
    lab.skipToFight();
    lab.awaitMove(Move::Standing);
    lab.strike(1);
    // Called directly and not through strike, so it falls within the invincibility left by the
    // first blow and must not cost a second point.
    lab.kid().onTakeDamage({});
    EXPECT_EQ(lab.kid().health, 11);
    EXPECT_EQ(lab.kid().attacks().move(), Move::CentreDash);
    // In the phase test a bomb follows a landing after at most 30 frames, so 40 frames without one
    // show that the blow cancelled it.
    lab.step(40);
    EXPECT_THAT(lab.all<KsBomb>(), IsEmpty());

    std::vector<Move> takeOffs;
    while (takeOffs.size() < 7 && lab.awaitMove(Move::Standing)) {
        lab.stepUntil([&] { return !lab.kid().isGrounded; }, 100);
        takeOffs.push_back(lab.kid().attacks().move());
    }
    EXPECT_THAT(takeOffs, ElementsAre(Move::Rising, Move::CornerDash, Move::CentreDash, Move::CornerDash, Move::Rising,
                                      Move::CentreDash, Move::Rising));
}

TEST(KSFight, HeLandsInsideTheRoomWhicheverLandingsAreStruck) {
    // Each of the 64 numbers is a pattern of six landings, one bit each, played twice over twelve.
    // For 5, binary 101, landings 0, 2, 6 and 8 are struck.
    for (unsigned struck = 0; struck < 64; ++struck) {
        Laboratory lab;
        lab.skipToFight();
        for (unsigned landing = 0; landing < 12; ++landing) {
            ASSERT_TRUE(lab.awaitMove(Move::Standing));
            // Both landing places lie 186 from the centre, at 1800 and 2172, and the margin of 24
            // allows 1776 to 1824 and 2148 to 2196.
            ASSERT_NEAR(std::abs(lab.kid().levelPosX() - 1986), 186, 24) << struck;
            ASSERT_EQ(lab.kid().levelPosY(), 888);
            if ((struck >> landing % 6 & 1U) != 0) lab.strike(0);
            // Without this wait the next pass would find him still standing and count the same
            // landing twice.
            lab.awaitMove(Move::Falling);
        }
    }
}

TEST(KSFight, EachPhaseComesOnceEvenIfABlowPassesItsMark) {
    Laboratory lab;
    lab.skipToFight();
    std::vector<int> waits;
    // From 12 these blows leave 9, 7, 5, 3 and 2. The wait before a bomb shortens at 7 and again
    // at 3, and stays the same in between.
    for (const int damage : {3, 2, 2, 2, 1}) {
        lab.strike(damage);
        waits.push_back(lab.framesFromLandingToBomb());
    }
    EXPECT_THAT(waits, ElementsAre(30, 23, 23, 12, 12));
}

TEST(KSFight, ABombsFiresSpreadHurtAndLeave) {
    LevelFixture f("grid\n#..............#\n#.......P......#\n################\nend");
    auto& bomb = f.level().spawn<KsBomb>(objectAt({}, {72, 72}, f.hero().layer()), -1, Vec2{60, 10});
    // He stands 40 to the right of the bomb. 30 frames after the fires appear he is still unhurt;
    // by frame 62 he has lost one point and the fires are gone.
    f.level().sendSpriteNow(f.hero(), {100, f.hero().levelPosY()});
    f.level().sendSpriteNow(bomb, {60, 30});
    ASSERT_TRUE(f.stepUntil([&] { return f.count<BgBombFire>() == 2; }, 200));
    f.step(30);
    EXPECT_EQ(f.hero().hp, 3);
    f.step(32);
    EXPECT_EQ(f.hero().hp, 2);
    EXPECT_EQ(f.count<BgBombFire>() + f.count<KsBomb>(), 0U);
}

TEST(KSFight, ABouncingFireballBurstsAtItsThirdWall) {
    LevelFixture f("grid\n#########\n#...#...#\n#...#.P.#\n#########\nend");
    // The ball starts in the left chamber, with the hero shut away in the right one. Two walls
    // turn its speed from 2 to -2 and back, and the third ends it.
    const Handle<KSProjectile> ball =
        f.level().spawn<KSProjectile>(KSProjectile::Kind::Bounce, Vec2{60, 48}, Vec2{2, 0}, f.hero().layer());
    ball->onShoot();
    std::vector<double> speeds{2};
    ASSERT_TRUE(f.stepUntil(
        [&] {
            if (ball && ball->isShoot && ball->vx != speeds.back()) speeds.push_back(ball->vx);
            return !ball;
        },
        100));
    EXPECT_THAT(speeds, ElementsAre(2, -2, 2));
}

TEST(KSFight, WhereverHeDiesHeSpeaksFromTheCentreAndTheFinaleFollows) {
    for (const Vec2 place : {Vec2{2172, 888}, Vec2{1800, 864}, Vec2{1986, 744}, Vec2{1986, 864}}) {
        Laboratory lab;
        lab.skipToFight();
        lab.level().sendSpriteNow(lab.kid(), place);
        lab.strike(12);
        ASSERT_TRUE(lab.stepUntil([&] { return showingText(lab.app(), "SKIP") != nullptr; }, 600));
        EXPECT_EQ(lab.kid().levelPos(), (Vec2{1986, 864}));
        // The two places at x 1986 are skipped with a tap and must hand over within 70 frames; the
        // other two are read to the end.
        if (place.x == 1986) lab.tap(showingText(lab.app(), "SKIP")->contentBounds().centre());
        EXPECT_TRUE(lab.readUntil([&] { return lab.hasLevel() && lab.level().levelNumber == 10; },
                                  place.x == 1986 ? 70 : kLongestScene));
        EXPECT_THAT(lab.reported(), IsEmpty());
    }
}

// Skipped before the hero arrives, the pause button has not yet given its corner to SKIP.
TEST(RebelBaseFinale, RollsTheCreditsOnceWithNoPauseButtonWheneverItIsSkipped) {
    for (int frame = 30; frame < 1100 && !HasFailure(); frame += 13) {
        SCOPED_TRACE(frame);
        Story finale({3, 10});
        finale.read(frame);
        finale.press(Key::Back);
        finale.press(Key::Back);
        ASSERT_TRUE(finale.stepUntil([&] { return finale.level().ostrel.cameraY == 240; }, 200));
        finale.step(10);
        EXPECT_EQ(showing<CreditsRoll>(finale.runtime()).size(), 1U);
        EXPECT_THAT(showingPictures(finale.app(), AtlasId::UISprites, "KelvoFace"), IsEmpty());
        EXPECT_THAT(showingPictures(finale.app(), AtlasId::UISprites, "PauseButton"), IsEmpty());
        EXPECT_EQ(finale.app().currentLevelNumber, 9);
    }
}

// A skip a moment before a page is typed out must not let the page's end bring the jump button back.
TEST(RebelBaseFinale, LeavesNoButtonOverTheCreditsWhenSkippedAsAPageIsTypedOut) {
    std::vector<int> pageEnds; // the frames at which the reader turns a page
    Story reader({3, 10});
    for (int frame = 1; frame < 1100; ++frame) {
        const auto turned = reader.timesPlayed("confirm");
        reader.read(1);
        if (reader.timesPlayed("confirm") > turned) pageEnds.push_back(frame);
    }
    // Also keeps the loops below from passing on an empty list.
    ASSERT_EQ(pageEnds.size(), 10U);

    for (const int pageEnd : pageEnds) {
        for (int frame = pageEnd - 5; frame < pageEnd && !HasFailure(); ++frame) {
            for (const bool taps : {false, true}) {
                SCOPED_TRACE(fmt::format("{} at frame {}", taps ? "SKIP" : "back key", frame));
                Story finale({3, 10});
                finale.read(frame);
                if (taps) {
                    const BitmapFont* skip = showingText(finale.app(), "SKIP");
                    ASSERT_NE(skip, nullptr);
                    finale.tap(skip->contentBounds().centre());
                } else {
                    finale.press(Key::Back);
                }
                ASSERT_TRUE(finale.stepUntil([&] { return finale.level().ostrel.cameraY == 240; }, 200));
                finale.step(10);
                EXPECT_EQ(showing<CreditsRoll>(finale.runtime()).size(), 1U);
                EXPECT_THAT(showing<ButtonPad>(finale.runtime()), IsEmpty());
            }
        }
    }
}

// A tap on the pause button as the talk begins still opens the menu, though SKIP takes the button's corner meanwhile.
// The dialogue box that has begun to open stays out of sight until the menu has gone.
TEST(RebelBaseFinale, ThePauseMenuHidesADialogueBoxThatBeganAsItWasAskedFor) {
    for (const std::string device : {"small", "iphone"}) {
        for (int frame = 112; frame <= 114; ++frame) {
            SCOPED_TRACE(fmt::format("{} at frame {}", device, frame));
            Story finale({3, 10}, device);
            // Searched anew on each use, since the box is absent under the menu and back
            // afterwards.
            const auto box = [&] { return showingPictures(finale.app(), AtlasId::UISprites, "TextBox"); };
            finale.step(frame);
            finale.tap(Hud::pauseButton(finale.app()).hitArea->centre());
            ASSERT_TRUE(finale.stepUntil([&] { return finale.isInMenu(); }, 10));
            finale.step(20);
            EXPECT_THAT(box(), IsEmpty());
            finale.press(Key::Back);
            ASSERT_TRUE(finale.stepUntil([&] { return !finale.isInMenu(); }, 90));
            EXPECT_THAT(box(), Not(IsEmpty()));
        }
    }
}

} // namespace
} // namespace dz
