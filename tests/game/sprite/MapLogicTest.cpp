/*
 * Runs the hidden machinery of a map, such as zones, exits, pools and script triggers, along with
 * chests and signs, inside a small fenced room. The tests write the objects as text or spawn them,
 * let the hero or another sprite meet them, and step until something happens or a limit of frames
 * runs out. The result is read from the level: its map file, outcome, haul, reports and remaining
 * sprites. Probes play the group members where it is the calls they receive that count.
 */
#include "game/Controls.h"
#include "game/sprite/collectibles/Item.h"
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/misc/TreasureChest.h"
#include "game/sprite/misc/WoodenSign.h"
#include "game/sprite/obstacles/KillVolume.h"
#include "game/sprite/util/Grapple.h"
#include "game/sprite/util/Groups.h"
#include "game/sprite/util/SceneExit.h"
#include "game/sprite/util/ScriptZones.h"
#include "scenes/Game.h"
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// The hero is in column 2 of row 4 and the floor begins at 5 * 24 = 120, which puts his centre at
// (60, 96). Objects follow the end of the grid and are placed in cells of 24 units, or in plain
// units after an @.
std::string room(std::string_view objects) {
    return std::string(R"(fence
                          grid
                          ..............
                          ..............
                          ..............
                          ..............
                          ..P...........
                          ##############
                          end
                          )")
        .append(objects);
}

// Notes what is done to it.
class Probe final : public Sprite {
public:
    // One property is enough to tie a probe to a group or a button. The object name matters when
    // the probe plays the button itself, since others refer to that by name.
    Probe(Level& level, const std::string& key, const std::string& value, std::string objectName = "probe")
        : Sprite(level, "probe",
                 {.name = std::move(objectName), .width = 1, .height = 1, .properties = {{key, value}}}) {}

    int updates = 0;
    std::vector<Handle<Sprite>> switched;

    void update() override { ++updates; }
    void onButtonGroup(const std::vector<Handle<Sprite>>& group) override { switched = group; }
};

TEST(Groups, MembersMayComeEarlyOrLateAndGoAtAnyTime) {
    LevelFixture f(room(""));
    const ObjectRecord zone = objectAt(f.hero().levelPos(), {48, 48}, 1, {{"groupName", std::string("bank")}});
    auto& updater = f.level().spawn<CannonGroupUpdater>(zone);
    // The hero stands in both zones. The level is not stepped before the counts are checked, so
    // they come from the direct calls alone.
    auto& nameless = f.level().spawn<GroupUpdater>(objectAt(f.hero().levelPos(), {48, 48}, 1));
    auto& early = f.level().spawn<Probe>("updateGroupName", "bank");
    auto& doomed = f.level().spawn<Probe>("updateGroupName", "bank");
    auto& stranger = f.level().spawn<Probe>("updateGroupName", "other");
    // This probe already names the group, so adding it by hand as well must not make it run twice
    // in one update.
    updater.addSprite(early);
    // This first call runs no member, as the doomed probe's final count of 0 shows. By the second
    // call one member has come and one has gone, and the list must have followed both.
    updater.update();
    nameless.update();
    auto& late = f.level().spawn<Probe>("updateGroupName", "bank");
    doomed.destroy();
    updater.update();
    nameless.update();

    EXPECT_EQ(std::tuple(early.updates, late.updates, doomed.updates, stranger.updates), std::tuple(1, 1, 0, 0));
    // Standing inside the zones does not make the hero a member of a group.
    EXPECT_FALSE(f.hero().groupUpdater);

    EXPECT_FALSE(late.canShoot);
    // Members may shoot while the hero is in the cannon zone. His contact is noticed when the
    // level steps, and the leave to shoot goes again once he has run out of the zone.
    f.hero().right();
    EXPECT_TRUE(f.stepUntil([&] { return late.canShoot; }, 12));
    EXPECT_TRUE(f.stepUntil([&] { return !late.canShoot; }, 40));
}

TEST(Groups, AButtonIsHandedTheSpritesThatNameIt) {
    LevelFixture f(room(""));
    // The button is found by its object name, plate; its colour plays no part. The crusher names
    // it and the third probe names another, so the list must hold one handle.
    auto& button = f.level().spawn<Probe>("colour", "red", "plate");
    auto& crusher = f.level().spawn<Probe>("buttonName", "plate");
    f.level().spawn<Probe>("buttonName", "other");
    f.level().spawn<GroupButton>(objectAt(f.hero().levelPos(), {24, 24}, 1, {{"buttonName", std::string("plate")}}));
    f.step(10);
    ASSERT_EQ(button.switched.size(), 1U);
    EXPECT_TRUE(button.switched[0].is(&crusher));
}

TEST(GrappleTrigger, TakesTheAnchorItNamesAndHangsJustBelowIt) {
    // The first trigger covers columns 3 to 7 and so both anchors; the name picks the second. That
    // one's cell ends at 2 * 24 = 48, and the hanging point lies 1 below. The other trigger covers
    // no anchor and is left without one.
    LevelFixture f(room("grappleAnchor 4,0\ngrappleAnchor 6,1 name=far maxAngle=140\n"
                        "grappleTrigger 3,0 5x4 anchorName=far\ngrappleTrigger 9,0 2x2"));
    const auto triggers = f.level().sprites.all<GrappleTrigger>();
    ASSERT_TRUE(triggers.at(0)->anchor);
    EXPECT_EQ(triggers[0]->anchor->levelPos, (Vec2{6.5 * 24, 49}));
    EXPECT_EQ(triggers[0]->anchor->maxAngle, 140);
    EXPECT_FALSE(triggers.at(1)->anchor);
}

TEST(SceneExit, KeepsTheHerosHeightAndWaitsOutAPause) {
    LevelFixture f(room("sceneExit 6,0 1x6 sceneName=cave startPositionName=mouth"),
                   {.subScenes = {{"cave", room("startPosition @240,72 positionName=mouth direction=left")}}});
    f.hero().right();
    // Contact takes the collision hook off the exit, so the hero cannot set it off twice. The
    // change of scene itself comes later, and the pause is put in between.
    ASSERT_TRUE(f.stepUntil([&] { return !f.first<SceneExit>().has(Hook::OnCollision); }, 60));
    f.game().holdPause(PauseHolder::Tip);
    f.step(10);
    EXPECT_EQ(f.level().mapFileName(), "map/w1-l2.json");

    f.game().releasePause(PauseHolder::Tip);
    // The change was put off, not dropped: it must follow within three steps of the release.
    ASSERT_TRUE(f.stepUntil([&] { return f.level().mapFileName() == "map/w1-l2-cave.json"; }, 3));
    EXPECT_NEAR(f.hero().levelPosX(), 264, 5);
    EXPECT_NEAR(f.hero().levelPosY(), 96 - 24, 2);
}

TEST(SceneExit, AHatchKeepsTheHerosOffsetAndOpensFromBelowOnlyIfItSaysSo) {
    for (const bool opens : {false, true}) {
        const std::string hatch = "sceneExit 1,1 4x1 sceneName=loft startPositionName=trap direction=upDown";
        LevelFixture f(room(hatch + (opens ? " enterFromBottom" : "")),
                       {.subScenes = {{"loft", room("startPosition @192,72 positionName=trap")}}});
        // Measured between left edges before the jump. The hatch starts at 24 and the place of
        // arrival at 192, so a hero who went through is 168 further right, and one who did not has
        // kept his x.
        const double offset = f.hero().levelRect().left() - f.first<SceneExit>().levelRect().left();
        f.hero().jump();
        f.step(20);
        EXPECT_EQ(f.level().mapFileName(), opens ? "map/w1-l2-loft.json" : "map/w1-l2.json");
        EXPECT_EQ(f.hero().levelRect().left(), (opens ? 192 : 24) + offset);
    }
}

TEST(SceneExit, WithoutASceneNameItIsInert) {
    LevelFixture f(room(""));
    f.level().spawn<SceneExit>(objectAt({150, 72}, {24, 96}, 1));
    f.hero().right();
    f.step(40);
    // His walk leads through the exit's area. That he can still jump shows that the exit has not
    // taken the controls from him.
    f.press(Key::Apostrophe);
    EXPECT_TRUE(f.hero().isJumping);
}

TEST(ScriptExecutor, FiresOnceUnlessItKeepsRunning) {
    for (const bool keepsRunning : {false, true}) {
        LevelFixture f(room(""));
        // A zone that keeps running fires again and again while he is inside, a number that
        // depends on his walk. The check therefore cuts the count at 5, while the zone that fires
        // once must stay at 1.
        const Properties properties{{"script", std::string("Unheard")}, {"keepRunning", keepsRunning}};
        f.level().spawn<ScriptExecutor>(objectAt({150, 72}, {48, 96}, 1, properties));
        f.hero().right();
        f.step(50);
        // Each attempt at the unknown script is reported.
        EXPECT_EQ(std::min<std::size_t>(f.reported().size(), 5), keepsRunning ? 5U : 1U);
    }
}

TEST(ScriptExecutor, WaitsOutAPause) {
    LevelFixture f(room(""));
    auto& zone =
        f.level().spawn<ScriptExecutor>(objectAt({150, 72}, {48, 96}, 1, {{"script", std::string("Unheard")}}));
    f.hero().right();
    // The zone shuts itself to further contact before its script runs, so the pause falls between
    // the two. Nothing may be reported until the release, and then one attempt.
    ASSERT_TRUE(f.stepUntil([&] { return zone.collisionDisabled; }, 60));
    f.game().holdPause(PauseHolder::Tip);
    f.step(5);
    EXPECT_TRUE(f.reported().empty());
    f.game().releasePause(PauseHolder::Tip);
    f.step(2);
    EXPECT_EQ(f.reported().size(), 1U);
}

TEST(KillVolume, EachKindHasItsOwnWayWithTheHero) {
    struct Case {
        VolumeKind kind;
        std::optional<LevelOutcome> outcome;
        std::size_t splashes;
    };
    using enum VolumeKind;
    for (const Case& c : {Case{DamagingRectangle, {}, 0}, Case{Flame, {}, 0}, Case{TrainGround, {}, 0},
                          Case{DeathRectangle, LevelOutcome::Death, 0}, Case{CameraSideWall, LevelOutcome::AirDeath, 0},
                          Case{AcidPit, LevelOutcome::Death, 1}, Case{Lava, LevelOutcome::Death, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        LevelFixture f(room(""));
        const int hearts = f.hero().hp;
        // Two volumes share the spot, so he meets both together. He must still lose one heart, or
        // die with one splash and not two.
        for (int twice = 0; twice < 2; ++twice)
            f.level().spawn<KillVolume>(objectAt({150, 96}, {24, 48}, 1), c.kind);
        f.hero().right();
        // The wait ends in the frame of the hit, so the speed checked below is the fresh upward
        // throw of TrainGround, before gravity has worn it down.
        ASSERT_TRUE(f.stepUntil([&] { return f.hero().hp < hearts; }, 60));

        EXPECT_EQ(f.level().outcome(), c.outcome);
        EXPECT_EQ(f.hero().hp, c.outcome ? 0 : hearts - 1);
        EXPECT_EQ(f.count<Effect>(), c.splashes);
        EXPECT_EQ(f.hero().currentVelY < -7, c.kind == TrainGround);
    }
}

TEST(KillVolume, AnEnemyThatFallsIntoAPoolDies) {
    // The bot starts three rows above the pool, which fills columns 6 to 12.
    LevelFixture f(room("patrolBot 9,1\nwater 6,4 7x1"));
    EXPECT_TRUE(f.stepUntil([&] { return f.first<PatrolBot>().isDead; }, 90));
}

TEST(KillVolume, ADroppedPickUpThatFallsInSplashesOnceAndIsGone) {
    struct Case {
        const char* volume;
        const char* splash; // none from a bare death rectangle
    };
    for (const Case& c : {Case{"acidPit", "acidSplash"}, Case{"water", "waterSplash"}, Case{"lava", "waterSplash"},
                          Case{"deathRectangle", nullptr}}) {
        SCOPED_TRACE(c.volume);
        LevelFixture f(room(std::string(c.volume) + " 6,4 7x1"));
        const double top = f.first<KillVolume>().levelRect().top();
        const std::size_t soundsBefore = f.soundsPlayed().size();
        // A handle turns empty when its sprite is destroyed, which lets the wait below notice the
        // end of the pile. The pile falls from y 30 on to the volume in row 4.
        const Handle<ScrapMetal> loot =
            f.level().spawn<ScrapMetal>(SpawnRecord{.name = "loot", .centre = {200, 30}, .isDrop = true}, 4);
        ASSERT_TRUE(f.stepUntil([&] { return !loot; }, 90));
        // A splash lasts 18 frames; a pick-up that went on sinking would make more meanwhile.
        f.step(10);

        const auto effects = f.level().sprites.all<Effect>();
        ASSERT_EQ(effects.size(), c.splash ? 1U : 0U);
        if (c.splash) {
            // Lava uses the water's splash. It appears 6 above the surface, at the x where the
            // pile fell.
            EXPECT_EQ(effects[0]->type, c.splash);
            EXPECT_EQ(effects[0]->levelPos(), (Vec2{200, top - 6}));
        }
        // Sinking is not collecting: there is no sound, and nothing is noted as taken.
        EXPECT_EQ(f.soundsPlayed().size(), soundsBefore);
        EXPECT_TRUE(f.level().haul.collectedItems.empty());
    }
}

TEST(TreasureChest, BorrowsTheJumpButtonAndGivesBackOnlyItsOwnHold) {
    LevelFixture f(room("treasureChest 3,4\ntreasureChest 11,4"));
    const auto chests = f.level().sprites.all<TreasureChest>();
    // Held by reference, so that each check below sees the state of that moment.
    const auto& jumpButtonOverride = f.level().controls->jumpButtonOverride;
    f.hero().right();
    ASSERT_TRUE(f.stepUntil([&] { return chests[0]->isOnCollision; }, 20));
    f.hero().stop();
    // At the chest the jump key opens it instead of making him jump. Once the loot is out the key
    // is his again.
    f.press(Key::Apostrophe);
    EXPECT_FALSE(f.hero().isJumping);
    EXPECT_EQ(chests[0]->sequence(), "open");
    EXPECT_TRUE(f.stepUntil([&] { return f.count<Item>() > 0; }, 10));
    EXPECT_FALSE(jumpButtonOverride);

    f.hero().right();
    ASSERT_TRUE(f.stepUntil([&] { return chests[1]->isOnCollision; }, 90));
    // Both chests use the same override. The first has already given it up, so its removal must
    // leave the second one's hold in place. Removing the second must clear it, or the key would
    // stay bound to a chest that is gone.
    chests[0]->destroy();
    EXPECT_TRUE(jumpButtonOverride);
    chests[1]->destroy();
    EXPECT_FALSE(jumpButtonOverride);
}

TEST(TreasureChest, IsStillOpenWhenTheHeroComesBackFromASubScene) {
    LevelFixture f(room("treasureChest 3,4"), {.subScenes = {{"cave", room("")}}});
    f.hero().right();
    ASSERT_TRUE(f.stepUntil([&] { return f.first<TreasureChest>().isOnCollision; }, 20));
    f.press(Key::Apostrophe);
    ASSERT_TRUE(f.stepUntil([&] { return !f.level().haul.collectedItems.empty(); }, 90));
    // The cave has no chest, so finding one after the second change proves that he is back. It is
    // looked up anew, not kept from before the changes.
    for (const std::string scene : {"cave", ""}) {
        f.level().onSceneChange({{"sceneName", scene}});
        f.step();
    }
    EXPECT_EQ(f.first<TreasureChest>().sequence(), "open");
}

TEST(WoodenSign, ShowsItsPictureUntilAMomentAfterTheHeroHasLeft) {
    LevelFixture f(room("woodenSign 6,4"));
    auto& sign = f.first<WoodenSign>();
    // The sign's view is a group whose second child is the picture. The reference follows that
    // node from frame to frame.
    const Node& tooltip = sign.view().asGroup()->child(1);
    EXPECT_FALSE(tooltip.isVisible);
    f.hero().right();
    ASSERT_TRUE(f.stepUntil([&] { return tooltip.isVisible; }, 30));
    ASSERT_TRUE(f.stepUntil([&] { return !sign.isOnCollision; }, 40));
    // Counted from the end of contact, the picture is still fully opaque after 16 steps and gone
    // by the 22nd.
    f.step(16);
    EXPECT_EQ(tooltip.alpha(), 1);
    f.step(6);
    EXPECT_FALSE(tooltip.isVisible);
}

} // namespace
} // namespace dz
