/*
 * Runs breakable, retracting, magnetic and rotating obstacles, buttons and props through short
 * scenes and checks their timing. Most tests describe the objects in a line or two of level
 * source, step a fixed number of frames and compare boxes, tiles, sounds or the hero's hearts.
 * Walls and strips exist twice, as tiles on a layer and as a box that collides, so tilesOf reads
 * the tiles while other checks read the box. Frame counts follow on from one another within a
 * test, so an added step shifts the later expectations.
 */
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/items/Grapple.h"
#include "game/sprite/misc/Props.h"
#include "game/sprite/obstacles/BreakableBox.h"
#include "game/sprite/obstacles/BreakableWall.h"
#include "game/sprite/obstacles/Crusher.h"
#include "game/sprite/obstacles/Magnet.h"
#include "game/sprite/obstacles/Retractable.h"
#include "game/sprite/obstacles/Rotating.h"
#include "game/sprite/util/Grapple.h"
#include "game/sprite/util/Markers.h"
#include "ostrel/Ostrel.h"
#include "support/Yard.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

// The layers that tilesOf is asked to read: retractable strips and walls put their tiles on the
// first, breakable walls on the second.
constexpr int kGroundLayer = 6;
constexpr int kBreakableLayer = 7;

// Which of those cells hold a tile. They are counted from 0, as in level source.
std::string tilesOf(LevelFixture& f, int layer, int column, int row, int width, int height = 1) {
    std::string picture;
    // The tile engine counts cells from 1 and includes both ends, so column 4 with width 4 becomes
    // cells 5 to 8. A cell without a tile and a cell holding 0 both give a dot.
    ostrel::CellRect{column + 1, row + 1, column + width, row + height}.forEach(
        [&](ostrel::Cell cell) { picture += f.level().ostrel.getTileAt(cell, layer).value_or(0) != 0 ? '#' : '.'; });
    return picture;
}

TEST(BreakableBox, BlocksUntilPunchedThenDropsItsLootOnceAndGoes) {
    for (const char* source : {"breakableBox 23,14", "breakableBox 23.5,14 size=large"}) {
        Yard f(source);
        // The box goes away during the test. A handle can be asked whether it is still there,
        // where a plain reference would be left dangling.
        const Handle<BreakableBox> crate(f.first<BreakableBox>());
        EXPECT_EQ(crate->box().bottom(), 360);
        f.key(Key::D, KeyPhase::Down);
        f.step(20);
        f.key(Key::D, KeyPhase::Up);
        // Both sources put the left side of the box at x 552, so one stopping place serves the
        // small and the large one.
        EXPECT_EQ(f.hero().box().right(), 23 * 24);

        f.pressPunch();
        ASSERT_TRUE(f.stepUntil([&] { return crate->isBroken; }, 15));
        // A second hit on a box that is already broken must not add loot: the count below stays at
        // 2.
        crate->onTakeDamage({});
        ASSERT_TRUE(f.stepUntil([&] { return f.count<ScrapMetal>() > 0; }, 15));
        EXPECT_EQ(f.count<ScrapMetal>(), 2U);
        EXPECT_TRUE(f.stepUntil([&] { return !crate; }, 30));
    }
}

// The wall is column 4 and the hidden room columns 5 to 7, which carry tiles on the same layer
// until it is opened.
TEST(BreakableWall, OpensItsSecretRoomColumnByColumnAndWakesItsGroup) {
    LevelFixture f(R"(legend % breakable secretAreaGroupName=vault
                      grid
                      ....######
                      ....%???##
                      ...P%???##
                      ##########
                      end
                      enemyWall 6,1 1x2 secretAreaGroupName=vault
                      climbingWall 7,1 disabled secretAreaGroupName=vault)");
    ASSERT_EQ(tilesOf(f, kBreakableLayer, 4, 2, 4), "####");
    f.hero().onPunchButton(ButtonPhase::Pressed);
    ASSERT_TRUE(f.stepUntil([&] { return f.first<BreakableWall>().isBroken; }, 15));
    // The group answers in the same frame as the break, before the tiles begin to go. One member
    // is switched off and the other, which started disabled, is switched on.
    EXPECT_FALSE(f.first<EnemyWall>().isEnemyWall);
    EXPECT_FALSE(f.first<ClimbingWall>().collisionDisabled);

    f.step(3);
    EXPECT_EQ(tilesOf(f, kBreakableLayer, 4, 2, 4), ".###");
    EXPECT_GT(f.count<Effect>(), 0U);
    f.key(Key::D, KeyPhase::Down);
    f.step(50);
    // Six columns by four rows make 24 cells, so the whole map except its outer columns has to be
    // clear of breakable tiles.
    EXPECT_EQ(tilesOf(f, kBreakableLayer, 3, 0, 6, 4), std::string(24, '.'));
    // The solid tiles of column 8 stop him, which shows that he walked through the full width of
    // the room.
    EXPECT_EQ(f.hero().box().right(), 8 * 24);
}

TEST(BreakableWall, HeedsItsDirectionAndDropsAHeroWhoStandsOnIt) {
    Yard f("breakable 19,12 3x1 breakDirectionX=-1");
    f.lift(80);
    f.step(15);
    // The upper edge of row 12 is y 288, 72 pixels above the floor at 360. Lifted by 80, he drops
    // 8 and lands on the wall.
    ASSERT_EQ(f.moved().y, -72);

    auto& wall = f.first<BreakableWall>();
    // A cue from the wrong side is ignored. The matching one takes the columns away from the
    // right, one for every three frames, and the hero falls when his support is gone.
    wall.onTrackCue(1);
    EXPECT_FALSE(wall.isBroken);
    wall.onTrackCue(-1);
    for (const char* left : {"##.", "#..", "..."}) {
        f.step(3);
        EXPECT_EQ(tilesOf(f, kBreakableLayer, 19, 12, 3), left);
    }
    f.step(20);
    EXPECT_EQ(f.moved().y, 0);
}

TEST(BreakableWall, WithstandsTheCrusherThatBreaksACrateBesideIt) {
    // Wall and crate both lie within the crusher's columns, 23 to 28. The wall is looked at in the
    // very frame in which the crate breaks.
    Yard f("crusher 23,7 6x8\nbreakable 24,12 1x2\nbreakableBox 26,12");
    ASSERT_TRUE(f.stepUntil([&] { return f.first<BreakableBox>().isBroken; }, 30));
    EXPECT_FALSE(f.first<BreakableWall>().isBroken);
}

TEST(RetractableGround, ItsBoxFollowsItsTilesThroughACycle) {
    struct Stage {
        int frames;
        std::string tiles; // from the anchored end
        double solidWidth;
    };
    // Frames are counted from the previous stage. On the way in, box and tiles shrink together. On
    // the way out the third tile already shows while the box is still 48 wide, and 15 frames later
    // the box is 72.
    const Stage stages[] = {{0, "##.", 48},  {15, "#..", 24}, {15, "...", 0},  {104, "#..", 24},
                            {15, "##.", 48}, {15, "###", 48}, {15, "###", 72}, {194, "##.", 48}};
    for (const bool isMirrored : {false, true}) {
        Yard f(isMirrored ? "retractableGround 22,11 3x1 direction=-1" : "retractableGround 22,11 3x1");
        auto& strip = f.first<RetractableGround>();
        // Finds the frame in which the strip starts to shrink, so the exact counts in the table
        // begin from a known point.
        ASSERT_TRUE(f.stepUntil([&] { return strip.box().width < 72; }, 200));
        // Taken by value because the mirrored run reverses the picture, and the table has to stay
        // as it is for reading.
        for (Stage stage : stages) {
            f.step(stage.frames);
            if (isMirrored) std::reverse(stage.tiles.begin(), stage.tiles.end());
            EXPECT_EQ(tilesOf(f, kGroundLayer, 22, 11, 3), stage.tiles);
            // A withdrawn strip is not solid, whatever width its box still has, so the width
            // counts only while it is solid.
            EXPECT_EQ(strip.isSolid ? strip.box().width : 0, stage.solidWidth);
            // The anchored side must not move. Mirrored, that is the right side at 600, and 600 -
            // 72 = 528 is again column 22.
            EXPECT_EQ(isMirrored ? strip.box().right() - 72 : strip.box().left(), 22 * 24);
        }
    }
}

TEST(RetractableGround, ASingleCellDropsTheHeroAndKeepsItsSize) {
    Yard f("retractableGround 20,11 1x1");
    f.lift(100);
    f.step(15);
    // The upper edge of row 11 is y 264, 96 above the floor.
    ASSERT_EQ(f.moved().y, -96);
    f.step(200);
    EXPECT_EQ(f.moved().y, 0);
    f.step(150);
    EXPECT_TRUE(f.first<RetractableGround>().isSolid);
    // With one cell there is no shorter stage: it vanishes whole and must come back 24 wide.
    EXPECT_EQ(f.first<RetractableGround>().box().width, 24);
}

TEST(RetractableGround, OneThatReachesBeyondTheMapIsToldThePartThatLiesInside) {
    Yard f("retractableGround 39,11 4x1");
    // Four cells from x 936 would end at 1032, but the map ends at 984. That leaves 48 pixels, the
    // two cells that are still laid.
    EXPECT_THAT(f.reported(), testing::ElementsAre(testing::HasSubstr(
                                  "at (936, 264) reaches beyond the map, which ends at (984, 384); give it the place "
                                  "(936, 264) and the size 48 x 24, the part that lies inside")));
    EXPECT_EQ(tilesOf(f, kGroundLayer, 39, 11, 2), "##");
}

TEST(RetractableRoof, OffersItsAnchorOnlyWhileOpenAndShakesTheHeroLoose) {
    Yard f(R"(grappleAnchor 20,7 name=hook
              grappleTrigger 16,7 9x8 name=reach
              retractableRoof 19,8 3x1 anchor=hook trigger=reach delayTime=500 openTime=2000)");
    f.give(Ability::Grapple);
    const auto& trigger = f.first<GrappleTrigger>();
    EXPECT_TRUE(trigger.isOff);
    ASSERT_TRUE(f.stepUntil([&] { return !trigger.isOff; }, 70));
    f.pressItem();
    // He still hangs after 80 frames and is loose by the 85th. The anchor's trigger is then given
    // up to 40 more frames to switch off.
    f.step(80);
    EXPECT_TRUE(grappleOf(f.hero())->isAttached());
    f.step(5);
    EXPECT_FALSE(grappleOf(f.hero())->isAttached());
    EXPECT_TRUE(f.stepUntil([&] { return trigger.isOff; }, 40));
}

TEST(RetractableWall, ClosesOnceFromTheTop) {
    Yard f("retractableWall 23,12 1x3");
    auto& wall = f.first<RetractableWall>();
    wall.startClose();
    for (const char* tiles : {"#..", "##.", "###", "###", "###"}) {
        f.step(9);
        EXPECT_EQ(tilesOf(f, kGroundLayer, 23, 12, 1, 3), tiles);
        // Asking again while it closes, or once it is closed, must not start it over: the picture
        // goes on growing by a row every nine frames and then stays.
        wall.startClose();
    }
    // One pixel more than its three cells of 24.
    EXPECT_EQ(wall.box().height, 73);
    f.key(Key::D, KeyPhase::Down);
    f.step(30);
    EXPECT_EQ(f.hero().box().right(), 23 * 24);
}

TEST(Button, SwitchesItsCrushersAndSoundsOnceForEachLanding) {
    Yard f(R"(button 23,14 name=stop
              groupButton 23,14 buttonName=stop
              crusher 26,10 3x5 size=small buttonName=stop)");
    const auto& crusher = f.first<Crusher>();
    int landings = 0;
    for (const bool isRunning : {false, true}) {
        // x 564 is the middle of column 23, over the button. He is marked as not grounded so that
        // the round begins with a fall.
        f.level().sendSpriteNow(f.hero(), {564, 280});
        f.hero().isGrounded = false;
        f.step(200);
        // He stands on the button for the rest of the 200 frames, and that must not sound again.
        EXPECT_EQ(f.timesPlayed("bounce"), ++landings);
        const Rect before = crusher.box();
        // The first landing stops the crusher, so its box has to stay put for the full 150 frames;
        // the second sets it going again.
        EXPECT_EQ(f.stepUntil([&] { return crusher.box() != before; }, 150), isRunning);
    }
}

TEST(Button, SoundsOnceForEachPushAgainstASidewaysOne) {
    struct Case {
        const char* source;
        Key towards;
        Key away;
    };
    for (const auto& [source, towards, away] :
         {Case{"button 23,14 direction=left", Key::D, Key::A}, Case{"button 17,14 direction=right", Key::A, Key::D}}) {
        Yard f(source);
        for (const int pushes : {1, 2}) {
            f.key(towards, KeyPhase::Down);
            // Leaning on the button for 200 frames counts as one push. Only after he has moved
            // away does the next one sound.
            f.step(200);
            f.key(towards, KeyPhase::Up);
            f.step(30);
            EXPECT_EQ(f.timesPlayed("bounce"), pushes) << source;
            f.key(away, KeyPhase::Down);
            f.step(10);
            f.key(away, KeyPhase::Up);
            f.step(30);
        }
    }
}

TEST(Magnet, LiftsTheHeroUntilHeStepsOut) {
    Yard f("magnet 19,7 3x8");
    f.step(60);
    // The field reaches down to the floor but the box does not: it ends where his head comes to
    // rest.
    EXPECT_EQ(f.hero().box().top(), f.first<Magnet>().box().bottom());
    f.key(Key::D, KeyPhase::Down);
    f.step(50);
    EXPECT_EQ(f.moved().y, 0);
}

TEST(Magnet, APairDrawsHimToItsMiddle) {
    Yard pair("magnet 19,5 3x11 numMag=2");
    pair.lift(60);
    // The field spans y 120 to 384, with its middle at 252. He has to swing past it both ways,
    // below 242 and above 262, twice over.
    for (const int side : {-1, 1, -1, 1})
        ASSERT_TRUE(pair.stepUntil([&] { return side * (pair.hero().levelPosY() - 252) > 10; }, 30));
    pair.key(Key::D, KeyPhase::Down);
    pair.step(50);
    EXPECT_EQ(pair.moved().y, 0);

    Yard sideways("magnet 12,12 10x3 orientation=horizontal numMag=2");
    EXPECT_TRUE(sideways.stepUntil([&] { return sideways.hero().levelPosX() < 408; }, 60));
    sideways.step(60);
    // The middle of columns 12 to 21 is x 408; after crossing it he has to stay within a cell of
    // it.
    EXPECT_NEAR(sideways.hero().levelPosX(), 408, 24);
}

TEST(Rotating, TheBladeRidesItsEllipseAndCutsTheHeroInItsWay) {
    Yard f("rotatingSaw 16,9 8x6");
    const int hearts = f.hero().hp;
    // Compared for equality, so the angle has to land exactly on 30 and later on 92.
    ASSERT_TRUE(f.stepUntil([&] { return f.first<RotatingSaw>().rotAngle() == 30; }, 20));
    EXPECT_EQ(f.hero().hp, hearts);
    ASSERT_TRUE(f.stepUntil([&] { return f.first<RotatingSaw>().rotAngle() == 92; }, 40));
    // The ellipse fills x 384 to 576 and y 216 to 360, and this is its lowest point, at 90
    // degrees. The angle already reads 92 because it runs ahead of the saw's place.
    EXPECT_EQ(f.first<Saw>().levelPos(), (Vec2{480, 360}));
    EXPECT_EQ(f.hero().hp, hearts - 1);
}

TEST(Rotating, TheArmHurtsOnlyWhereItsLineIs) {
    Yard f("rotatingEnemy 20,12");
    const int hearts = f.hero().hp;
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().hp < hearts; }, 60));
    EXPECT_THAT(f.first<RotatingEnemy>().rotAngle(), testing::AllOf(testing::Gt(45), testing::Lt(90)));
}

TEST(Props, EveryOneHasArtThatStandsOnTheFloor) {
    std::string source = "desk 20,14\nmineDoor 20,14\nrebelBuilding 20,14\nshovel 20,14\nfactoryCrusherTop 20,14\n";
    for (const char digit : std::string("123456")) {
        source += std::string("dirtPile 20,14 pileType=") + digit + "\nvat 20,14 vatType=" + digit + "\n";
        if (digit != '6') source += std::string("robotPile 20,14 pileSize=") + digit + "\n";
    }
    Yard f(source + "torch 20,12\ntrainSmoke 20,12\nswitch 24,14");
    EXPECT_THAT(f.reported(), testing::IsEmpty());
    // Five single props, six dirt piles, six vats and five robot piles. The torch, the smoke and
    // the switch are outside this count but must not cause a report either.
    ASSERT_EQ(f.count<Prop>() + f.count<Vat>(), 22U);
    // The bounds of the drawings are in screen coordinates, so the floor is converted before
    // comparing.
    const double floor = f.level().ostrel.levelToScreenPosY(360);
    f.level().sprites.forEach([floor](Sprite& sprite) {
        if (sprite.as<Prop>() == nullptr && sprite.as<Vat>() == nullptr) return;
        EXPECT_NEAR(sprite.view().contentBounds().bottom(), floor, 0.5) << sprite.name;
    });
}

TEST(Contraptions, AFaultyMapValueIsReportedAndSurvived) {
    Yard f;
    const auto object = [&f](Properties properties) {
        return objectAt({12, 12}, {24, 24}, f.hero().layer(), std::move(properties));
    };
    EXPECT_TRUE(f.level().spawn<Prop>(object({}), PropKind::DirtPile).isDestroyed());
    // An unknown size falls back to a box 24 wide.
    EXPECT_EQ(f.level().spawn<BreakableBox>(object({{"size", "huge"}})).box().width, 24);
    f.level().spawn<BreakableWall>(object({{"breakLayer", 40.0}, {"alwaysUpdate", true}})).breakInScene(1);
    f.step(10);
    // One report for each faulty object: the pile without a type, the size and the layer.
    EXPECT_EQ(f.reported().size(), 3U);
}

} // namespace
} // namespace dz
