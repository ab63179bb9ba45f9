/*
 * Drives the camera through small levels built from text and checks where it ends up. The first
 * test reads limits straight from properties. The others build a level, move the hero or the
 * camera, run some frames and compare the camera's focus with figures worked out from cells of 24
 * units. Where a figure depends on the view, the frame in which it is read matters.
 */
#include "game/sprite/util/Camera.h"

#include "app/App.h"
#include "game/sprite/obstacles/KillVolume.h"
#include "game/sprite/util/CameraChange.h"
#include "game/sprite/util/CameraLimits.h"
#include "game/sprite/util/Markers.h"
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// Sixty cells of floor with the hero in the middle, at y 336.
std::string plain(std::string_view objects) {
    std::string source = "grid\n";
    for (int row = 0; row < 14; ++row)
        source += std::string(60, '.') + "\n";
    source += std::string(30, '.') + "P" + std::string(29, '.') + "\n" + std::string(60, '#') + "\nend\n";
    return source.append(objects);
}

TEST(Camera, ReadsEveryFormOfLimit) {
    using namespace std::string_literals;
    // A plain number names a cell counted from one, so "2" is (2 - 1) * 24 = 24 and 11 is 240. A
    // yPos_ number is taken as it stands. A dynamic top is the bottom limit less the screen height
    // of 320, plus any offset in cells: 456 - 320 + 2 * 24 = 184.
    const std::pair<Properties, std::optional<ostrel::Sides>> cases[] = {
        {{{"constraintLeft", "2"s}, {"constraintRight", 11.0}}, {{.left = 24, .right = 240}}},
        {{{"constraintLeft", "2"s}, {"constraintLeftPos", "100"s}}, {{.left = 100}}},
        {{{"constraintTop", "yPos_300"s}, {"constraintBottom", "yPos_700"s}}, {{.top = 300, .bottom = 700}}},
        // The whole of the rest is the number, or there is none.
        {{{"constraintTop", "yPos_-48"s}, {"constraintBottom", "yPos_600.5"s}}, {{.top = -48, .bottom = 600.5}}},
        {{{"constraintTop", "yPos_-48x"s}, {"constraintBottom", "yPos_700px"s}}, std::nullopt},
        {{{"constraintTop", "xdynamic_20"s}, {"constraintBottom", "row yPos_700"s}}, std::nullopt},
        {{{"constraintTop", "dynamic_2O"s}}, std::nullopt},
        {{{"constraintTop", "dynamic"s}, {"constraintBottom", "20"s}, {"constraintTopOffset", "2"s}},
         {{.top = 456 - 320 + 48, .bottom = 456}}},
        {{{"constraintTop", "dynamic_20"s}}, {{.top = 456 - 320}}},
        {{{"constraintTop", "dynamic"s}, {"constraintBottom", "yPos_"s}}, std::nullopt},
    };
    for (const auto& [properties, limits] : cases)
        EXPECT_EQ(cameraLimitsOf(properties, ScreenEdges::of({480, 320})), limits) << properties.all().begin()->first;
}

TEST(Camera, AScrollCarriesItsWallsAndThrowsOffAHeroLeftBehind) {
    for (const int direction : {1, -1}) {
        LevelFixture f(plain("camera cameraType=movingCamera movementSpeed=1 constraintLeft=1 constraintRight=61"));
        Camera& camera = *f.level().camera;
        const double start = f.hero().levelPosX();
        camera.startMovingCamera(direction);
        // The opposite call must change nothing: ten steps of 2 units still carry the focus 20 the
        // first way.
        camera.startMovingCamera(-direction);
        f.step(9);
        // Read after nine steps, because the tenth places the walls by this view; a step later it
        // would be 2 units off.
        const Rect view = f.level().screenRect();
        f.step();

        EXPECT_EQ(camera.cameraFocusX, start + 20 * direction);
        EXPECT_NEAR(f.first<SolidCameraWall>().levelPosX(), direction == 1 ? view.right() + 12 : view.left() - 12,
                    1e-6);
        EXPECT_NEAR(f.first<KillVolume>().levelPosX(), direction == 1 ? view.left() - 60 : view.right() + 60, 1e-6);

        ASSERT_TRUE(f.stepUntil([&] { return f.level().outcome().has_value(); }, 300)) << direction;
        EXPECT_EQ(f.level().outcome(), LevelOutcome::AirDeath);
    }
}

TEST(Camera, ZonesChooseTheHeightOfTheCustomCamera) {
    // Rows count from zero and the value is the lower edge of the row, so bottom=10 gives 11 * 24
    // = 264. Past the slide zone the right-hand value, 12, holds, and in follow mode the hero's
    // row is cut to the maximum, 9. An empty value means that the zone leaves the height alone, as
    // when its direction is not his.
    const std::pair<const char*, std::optional<double>> viewBottoms[] = {
        {"bottom=10", 11 * 24},
        {"", 15 * 24},
        {"slideBetween left=8 right=12", 13 * 24},
        {"followMode minBottom=5 maxBottom=9", 10 * 24},
        {"bottom=10 directionX=-1", std::nullopt},
        {"followMode minBottom=5", std::nullopt},
    };
    for (const auto& [zone, bottom] : viewBottoms) {
        LevelFixture f(plain(std::string("camera cameraType=custom\ncameraChange 33,0 4x15 ") + zone));
        const Camera& camera = *f.level().camera;
        const double before = camera.cameraFocusY;
        f.hero().right();
        f.step(100);

        EXPECT_EQ(camera.cameraFocusY, bottom ? *bottom - f.app().edges().height / 2 : before) << zone;
        EXPECT_EQ(camera.cameraFocusX, f.hero().levelPosX());
    }
}

// "calc" gives a slope zone the row at which the hero comes in, however he climbs or falls inside it afterwards.
TEST(Camera, AZoneTakesItsCalculatedStartRowOnce) {
    LevelFixture f(plain("camera cameraType=custom\ncameraChange 20,0 20x15 slideBetween left=calc right=2"));
    Player& hero = f.hero();
    const int entryRow = hero.placement()->locY;
    auto& zone = f.first<CameraChange>();
    f.level().sendSpriteNow(hero, hero.levelPos() - Vec2{0, 5 * 24});
    ASSERT_NE(hero.placement()->locY, entryRow);
    // He is five cells higher now, so a zone that took its start row at every contact would
    // replace it here.
    zone.onCollision(hero, {});

    hero.distanceTravelled = 100;
    for (int i = 0; i < 100; ++i)
        f.level().camera->update();
    // He is 252 into a zone 480 wide, a share of 0.525. From row 14 to row 2 that comes to row
    // 7.7; a start taken again five rows higher would give 5.325.
    const double share = (hero.levelPosX() - zone.levelRect().left()) / zone.levelWidth();
    const double row = entryRow + (2 - entryRow) * share;
    EXPECT_NEAR(f.level().camera->cameraFocusY, (row + 1) * 24 - f.app().edges().height / 2, 1e-9);
}

} // namespace
} // namespace dz
