/*
 * Moves the camera, or just lets frames pass, over backgrounds whose layers are two copies of a
 * strip, and checks where the copies stand. The fixture holds one map engine, whose camera the
 * Scenery test sets by hand before an update. Train gets the same engine but moves on by itself,
 * so its test leaves the camera alone.
 */
#include "game/backgrounds/Scenery.h"
#include "game/backgrounds/Train.h"
#include "ostrel/Ostrel.h"
#include "platform/display/Group.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// Child 0 of a background is its sky; each layer's two copies follow.
struct BackgroundTest : testing::Test, TestApp {
    ostrel::Ostrel map{runtime};

    // The copies must stand 1000 pixels apart and are taken to reach 500 to either side of their
    // x: copies at 200 and 1200 cover -300 to 1700.
    bool isCoveredBy(const Background& background, std::size_t layer) {
        const double a = background.sceneGroup.child(2 * layer + 1).x;
        const double b = background.sceneGroup.child(2 * layer + 2).x;
        return std::abs(std::abs(a - b) - 1000) < 1e-6 && std::min(a, b) - 500 <= app.edges().leftX &&
               std::max(a, b) + 500 >= app.edges().rightX;
    }
};

TEST_F(BackgroundTest, LayersSlideAtTheirOwnRatesAndNeverUncoverTheScreen) {
    Scenery junkyard(app, runtime.stage(), BackgroundKind::Junkyard, {});
    const BackgroundDetails before = junkyard.getDetailsForSceneChange();
    // From 300 to 310 is 10 pixels, so shifts of 3 and 6 mean rates of 0.3 and 0.6.
    for (const double x : {300, 310}) {
        map.cameraX = x;
        junkyard.update(map);
    }
    EXPECT_NEAR(junkyard.getDetailsForSceneChange()[0].x, before[0].x - 3, 1e-9);
    EXPECT_NEAR(junkyard.getDetailsForSceneChange()[2].x, before[2].x - 6, 1e-9);

    for (int frame = 0; frame < 1500; ++frame) {
        map.cameraX += frame < 500 ? 12 : -12;
        map.cameraY += frame < 500 ? -5 : 5;
        junkyard.update(map);
        const Rect near = junkyard.sceneGroup.child(3).contentBounds();
        ASSERT_TRUE(isCoveredBy(junkyard, 0) && isCoveredBy(junkyard, 1)) << frame;
        ASSERT_TRUE(near.top() <= app.edges().topY && near.bottom() >= app.edges().bottomY) << frame;
    }
}

TEST_F(BackgroundTest, ASubSceneGoesOnHalfAStripFurther) {
    const Scenery left(app, runtime.stage(), BackgroundKind::Factory, {});
    const BackgroundDetails details = left.getDetailsForSceneChange();
    const Scenery entered(app, runtime.stage(), BackgroundKind::Factory, {.directionX = -1, .details = details});
    EXPECT_EQ(entered.getDetailsForSceneChange()[2], (details[2] - Vec2{500, 0}));
}

TEST_F(BackgroundTest, TheCityDriftsPastAndIsBuiltAnewOnlyWhenItComesRoundFromTheRight) {
    for (const int direction : {1, -1}) {
        Train train(app, runtime.stage(), direction);
        Group& nearRow = *train.sceneGroup.child(9).asGroup();
        const Handle<Node> building = nearRow.child(0);
        const double start = nearRow.x;
        train.update(map);
        train.update(map);
        EXPECT_EQ(nearRow.x, start - 6 * direction);

        // At 3 pixels a frame, 400 frames make 1200, enough for a strip of 1000 to come round.
        for (int frame = 0; frame < 400; ++frame) {
            train.update(map);
            ASSERT_TRUE(isCoveredBy(train, 4) && isCoveredBy(train, 5));
        }
        // The handle turns false once its building is destroyed, so it tells a row built anew from
        // one that was kept.
        EXPECT_EQ(static_cast<bool>(building), direction == -1);
        EXPECT_EQ(nearRow.childCount(), 3U);
    }
    EXPECT_TRUE(reported.empty());
}

} // namespace
} // namespace dz
