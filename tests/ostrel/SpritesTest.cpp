/*
 * Checks the life of sprites on a map: names, placing, moves, tweens, wrapping, the order of
 * handlers and sorting. Requests such as moveSpriteTo() are queued as steps, and frames() carries
 * them out, one step a frame, so most results are read after an exact number of frames. At 30
 * frames a second, 100 ms are three steps. Handlers that must not run call FAIL().
 */
#include "MapFixture.h"
#include "ostrel/SpriteExtras.h"

namespace dz::ostrel {
namespace {

using namespace testing;
using Sprites = MapFixture;

TEST(Steps, AddUpToTheDistanceInWholeFrames) {
    // The count is at least 1 even for a negative time, and a part of a frame is not cut off: 150
    // ms are 4.5 frames and give 5.
    for (const auto& [time, count] :
         {std::pair{-5.0, 1}, {25, 1}, {kFrameMilliseconds, 1}, {100, 3}, {150, 5}, {1000, 30}})
        EXPECT_EQ(updatesFor(time), count) << time;

    // 50 ms are 1.5 frames and give two steps. outQuad has covered 1 - 0.5² = 0.75 of the way at
    // half time, hence 75 and then the remaining 25.
    Steps eased(100, {50, easing::outQuad});
    EXPECT_EQ(eased.take(), 75);
    EXPECT_EQ(eased.take(), 25);
    EXPECT_TRUE(eased.isEmpty());
    Steps even(30, {100});
    // The fourth take() finds nothing left and gives 0.
    EXPECT_THAT((std::array{even.take(), even.take(), even.take(), even.take()}), ElementsAre(10, 10, 10, 0));
}

TEST_F(Sprites, GetUniqueNamesThatGoWithThem) {
    show();
    MapSprite& gear = addSprite({}, {.name = "gear"});
    MapSprite& second = addSprite({}, {.name = "gear"});
    EXPECT_EQ(second.name, "gear1");
    EXPECT_EQ(addSprite({12.5, 0}).name, "12.5_0_1");
    // An unnamed sprite is called x_y_layer. The last 1 here is the suffix that makes the name
    // unique, not part of the layer.
    EXPECT_EQ(addSprite({12.5, 0}).name, "12.5_0_11");
    // A node that is already a sprite gives back that sprite, and the new name is ignored.
    EXPECT_EQ(&ostrel.addSprite(gear.node, {.name = "other"}), ostrel.findSprite("gear"));

    // Two sprites now share a name, so a removal that looked it up by name could take the wrong
    // one.
    second.name = "gear";
    second.node.destroy();
    EXPECT_TRUE(second.isDestroyed());
    EXPECT_EQ(ostrel.findSprite("gear"), &gear) << "removed by identity";
    EXPECT_EQ(addSprite({}, {.name = "gear"}).name, "gear1");
    // These take gear2 to gear6, so once gear4 has been freed and filled again the next free
    // number is 7.
    for (int i = 0; i < 5; ++i)
        addSprite({}, {.name = "gear"});
    ostrel.findSprite("gear4")->node.destroy();
    EXPECT_EQ(addSprite({}, {.name = "gear"}).name, "gear4") << "a number freed is taken again";
    EXPECT_EQ(addSprite({}, {.name = "gear"}).name, "gear7");

    // A shape put straight into the layer is taken in as a sprite by the next frame. Its x of 48
    // is on a cell boundary and counts as column 2, the cell before it.
    ostrel.getLayerObj(1)->add<RectShape>(Vec2{48, 96}, Size{4, 4});
    frames();
    EXPECT_EQ(ostrel.getSprites({.locX = 2}).at(0)->name, "48_96_1");

    ostrel.setCameraFocus(&gear);
    // With false the node survives and goes back to the stage, out of reach of the cleanup below.
    ostrel.removeSprite(gear, false);
    EXPECT_EQ(ostrel.getCameraFocus(), nullptr);
    const Handle<MapSprite> leftOnTheMap = ostrel.findSprite("gear1");
    ostrel.cleanup(true);
    EXPECT_FALSE(leftOnTheMap);
    EXPECT_EQ(gear.node.parent(), &runtime.stage());
}

TEST_F(Sprites, ArePlacedSizedAndAnchored) {
    show({.layers = {{}, objectLayer("[]", R"({"spriteLayer": 1, "level": 2, "lightGreen": 0.5})")}});
    MapSprite& sprite =
        addSprite({}, {.level = 1, .locX = 5, .locY = 2, .levelWidth = 48, .levelHeight = 0, .offsetX = 12});
    EXPECT_EQ(sprite.layer, 2);
    // The centre of cell 5, 2 is 5 * 24 - 12 = 108 and 2 * 24 - 12 = 36.
    EXPECT_EQ(sprite.node.position(), (Vec2{108, 36}));
    // The node is 24 wide, so a width of 48 scales it by 2; a height of 0 leaves that scale at 1.
    EXPECT_EQ((Vec2{sprite.node.xScale, sprite.node.yScale}), (Vec2{2, 1}));
    // The offset is taken up by the anchor: 12 of 48 is 0.25, less than the middle at 0.5.
    EXPECT_EQ(sprite.node.anchorX, 0.25);
    EXPECT_EQ(fillOf(sprite).g, 0.5);
    EXPECT_EQ(fillOf(addSprite({}, {.layer = 2, .lighting = false})).g, 1);
    // There is no layer 9, and the sprite goes to layer 1.
    EXPECT_EQ(addSprite({}, {.layer = 9}).layer, 1);

    ostrel.changeSpriteLayer(sprite, 1);
    EXPECT_EQ(ostrel.getSprites().front(), &sprite);
    EXPECT_EQ(sprite.level, 1);
}

TEST_F(Sprites, AMoveRunsToItsEndAndDropsRequestsMeanwhile) {
    show();
    MapSprite& sprite = addSprite({100, 100});
    std::vector<double> seenByHandler;
    ostrel.moveSpriteTo(sprite, {.levelPosX = 150, .time = 150, .onComplete = [&] {
                                     seenByHandler = {sprite.node.x, sprite.levelPosX};
                                 }});
    ostrel.moveSpriteTo(sprite, {.levelPosX = 0, .onComplete = [] { FAIL(); }});
    frames(4);
    EXPECT_EQ(sprite.isMoving, true);
    frames();
    EXPECT_EQ(sprite.isMoving, std::nullopt);
    // The handler runs when the node has taken its last step but levelPosX still holds the step
    // before, 140.
    EXPECT_THAT(seenByHandler, ElementsAre(150, 140));
    EXPECT_EQ(sprite.loc(), (Cell{7, 5}));

    int calls = 0;
    ostrel.moveSpriteTo(sprite, {.levelPosY = 0, .time = 500, .onComplete = [] { FAIL(); }});
    // override drops the running move without calling its handler. The new one takes three steps
    // of 10.
    ostrel.moveSpriteTo(sprite, {.levelPosY = 130, .time = 100, .onComplete = [&] { ++calls; }, .override = true});
    ostrel.sendSpriteTo(sprite, {10, 200});
    frames();
    ostrel.cancelSpriteMove(sprite);
    ostrel.cancelSpriteMove(sprite);
    frames();
    // Cancelling calls the handler, but only once for a move. isMoving is then false, whereas a
    // move that ran to its end leaves nullopt.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite.isMoving, false);
    // sendSpriteTo() shifts the sprite without ending the move, so the one step of 10 is added to
    // 200.
    EXPECT_EQ(sprite.levelPos(), (Vec2{10, 210}));
}

TEST_F(Sprites, LetGoOfTheirTweenOnceItHasEndedAndCountDownOtherwise) {
    show();
    MapSprite& sprite = addSprite({100, 100});
    SpriteExtras& extras = sprite.extras();
    extras.transition = runtime.tweens().start(scope, sprite.node, {.time = 100, .alpha = 0.5});
    extras.transitionDelta = 5;
    frames();
    EXPECT_TRUE(extras.transition);
    // Three frames end the tween and a fourth lets go of it; transitionDelta starts to fall only
    // after that, by 1 a frame.
    frames(3);
    EXPECT_FALSE(extras.transition);
    EXPECT_EQ(sprite.node.alpha(), 0.5);
    EXPECT_EQ(extras.transitionDelta, 5) << "not counted while a tween is held";
    frames(2);
    EXPECT_EQ(extras.transitionDelta, 3);
}

TEST_F(Sprites, AreShownInsideTheMapOrWrappedRoundIt) {
    show();
    MapSprite& sprite = addSprite({100, 100});
    ostrel.moveSpriteTo(sprite, {.levelPosX = -50, .levelPosY = 9999});
    frames();
    // The map is 960 x 480, and targets beyond it are held at its edges.
    EXPECT_EQ(sprite.levelPos(), (Vec2{0, 480}));
    EXPECT_EQ(sprite.node.x, 1);

    ostrel.toggleWorldWrapX();
    ostrel.setCamera({.levelPosX = 950});
    ostrel.sendSpriteTo(sprite, {950, 100});
    ostrel.moveSpriteTo(sprite, {.levelPosX = 10});
    frames();
    EXPECT_EQ(sprite.levelPosX, 10);
    // The level position stays inside the map while the node is drawn a map's width further on, 10
    // + 960, where the camera at 950 sees it.
    EXPECT_EQ(sprite.node.x, 970);
}

TEST_F(Sprites, HandlersRunTopFirstAndMayEndAnything) {
    show({.layers = {{}, {}}});
    std::string order;
    const auto move = [&](int layer, Callback handler) -> MapSprite& {
        MapSprite& sprite = addSprite({50, 50}, {.layer = layer});
        ostrel.moveSpriteTo(sprite, {.levelPosX = 60, .onComplete = std::move(handler)});
        return sprite;
    };
    move(2, [] { FAIL(); });
    move(2, [&] {
        order += "c";
        load();
    });
    move(1, [&] { order += "b"; });
    MapSprite& doomed = move(1, [] { FAIL(); });
    move(1, [&] {
        order += "a";
        ostrel.removeSprite(doomed);
    });
    frames(2);
    // Within a layer the sprite added last comes first, and layer 1 comes before layer 2. "a"
    // removes doomed before its turn, and "c" loads a new map, which drops the first sprite's
    // handler.
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(ostrel.getSprites(), IsEmpty());
}

TEST_F(Sprites, SortingPutsTheLowerInFrontAndStepsEachOnce) {
    ostrel.enableSpriteSorting = true;
    show({.layers = {{R"({"spriteLayer": 1})"}}});
    MapSprite& walker = addSprite({100, 50}, {.color = Color{1, 0, 0}, .sortSprite = true});
    addSprite({100, 100}, {.color = Color{0, 0, 1}, .sortSprite = true});
    ostrel.moveSpriteTo(walker, {.levelPosY = 110, .time = 100});
    frames(2);
    // Two steps of 20 from 50. A walker stepped twice in a frame while the order changes would be
    // further on.
    EXPECT_EQ(walker.levelPosY, 90);
    EXPECT_EQ(pixelAt({100, 95}), 0xFF0000FFU);
    frames();
    ostrel.sendSpriteTo(walker, {100, 121});
    frames();
    // Both squares cover this point. The walker at 121 is now lower than the blue one at 100, so
    // red is in front.
    EXPECT_EQ(pixelAt({100, 110}), 0xFFFF0000U);
}

} // namespace
} // namespace dz::ostrel
