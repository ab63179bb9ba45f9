/*
 * Checks with hand-worked scenes how BoxWorld resolves a move: where the mover ends, which boxes
 * it reports and in what order, how often it asks the filter, and what happens when a filter or
 * response changes the world meanwhile. The fixture keeps boxes in a deque, whose elements hold
 * their addresses as it grows, so tests can compare the boxes met by address. The world is built
 * with cells of 24, on which the scene that counts questions depends.
 */
#include "platform/boxes/BoxWorld.h"

#include "platform/core/Failure.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace dz {
namespace {

using testing::ElementsAre;

struct Thing : BoxItem {};

auto always(Response response) {
    return [response](BoxItem&, BoxItem&) { return response; };
}

std::vector<BoxItem*> met(const MoveResult& result) {
    std::vector<BoxItem*> others;
    for (const Contact& contact : result.contacts)
        others.push_back(contact.other);
    return others;
}

struct BoxWorldTest : testing::Test {
    Thing& add(const Rect& rect) {
        world.add(things.emplace_back(), rect);
        return things.back();
    }

    BoxWorld world{24};
    std::deque<Thing> things;
};

TEST_F(BoxWorldTest, ResolvesAMoveAgainstOneBox) {
    using enum Response;
    // The box spans 100 to 150 on both axes and the mover is 10 x 10. Falling from (100, 80) by
    // (10, 20), its bottom reaches 100 halfway, at (105, 90): Touch ends there, Slide keeps the
    // rest of x, Cross goes on. In the bounce, the left edge meets 150 after 10 of 14 units, and
    // the other 4 are turned back to 154.
    const struct {
        const char* name;
        Vec2 start, goal;
        Response response;
        Vec2 end, normal; // no normal, no contact
        bool overlaps;
    } cases[] = {
        {"touch", {100, 80}, {110, 100}, Touch, {105, 90}, {0, -1}},
        {"slide", {100, 80}, {110, 100}, Slide, {110, 90}, {0, -1}},
        {"cross", {100, 80}, {110, 100}, Cross, {110, 100}, {0, -1}},
        {"bounce", {160, 100}, {146, 107}, Bounce, {154, 107}, {1, 0}},
        {"no tunnelling", {0, 110}, {900, 110}, Slide, {90, 110}, {-1, 0}},
        {"along an edge", {80, 90}, {170, 90}, Slide, {170, 90}},
        {"up to an edge", {100, 80}, {100, 90}, Slide, {100, 90}},
        {"through a corner", {80, 100}, {100, 80}, Slide, {100, 80}},
        {"pressing into an edge", {100, 150}, {100, 149}, Slide, {100, 150}, {0, 1}},
        {"still inside: shortest way out", {147, 120}, {147, 120}, Slide, {150, 120}, {1, 0}, true},
        {"moving inside: backs out", {147, 120}, {147, 121}, Slide, {147, 90}, {0, -1}, true},
    };
    add({100, 100, 50, 50});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Thing mover;
        world.add(mover, {c.start.x, c.start.y, 10, 10});
        EXPECT_EQ(world.check(mover, c.goal, always(c.response)).position, c.end);
        const MoveResult result = world.move(mover, c.goal, always(c.response));
        EXPECT_EQ(world.rectOf(mover).topLeft(), c.end);
        ASSERT_EQ(result.contacts.size(), c.normal == Vec2{} ? 0U : 1U);
        if (result.contacts.empty()) continue;
        EXPECT_EQ(result.contacts[0].normal, c.normal);
        EXPECT_EQ(result.contacts[0].overlaps, c.overlaps);
    }
}

TEST_F(BoxWorldTest, AMoverDoesNotCatchOnTheSeamOfAFloorOrWall) {
    // The mover rests on the floor with its right edge at the seam, 480, so both boxes touch it
    // from the start. If the second, met at a corner, were taken first, its side would stop the
    // mover.
    Thing& floor = add({0, 100, 480, 24});
    add({480, 100, 24, 24});
    EXPECT_THAT(met(world.move(add({470, 90, 10, 10}), {473, 91})), ElementsAre(&floor));

    Thing& wall = add({1000, 0, 24, 480});
    add({1000, 480, 24, 24});
    EXPECT_THAT(met(world.move(add({990, 470, 10, 10}), {991, 473})), ElementsAre(&wall));
}

TEST_F(BoxWorldTest, RoundingNeverLeavesFeetBelowThePlatform) {
    for (int i = 1; i < 500; ++i) {
        Thing platform, hero;
        // Binary fractions cannot hold these steps exactly, so top - height + height may round to
        // either side of top. Feet below the platform are refused without tolerance, feet above it
        // beyond 1e-12.
        const double top = 100 + i * 0.37;
        const double height = 20 + i * 0.013;
        world.add(platform, {0, top, 48, 8});
        world.add(hero, {0, 0, 10, height});
        const double feet = world.move(hero, {1, 400}).position.y + height;
        ASSERT_LE(feet, top);
        ASSERT_NEAR(feet, top, 1e-12);
    }
}

// The last box in the way is turned away when asked again, as a trigger is once it has fired.
TEST_F(BoxWorldTest, TheFilterIsAskedAboutEveryBoxInTheSweptCellsThenAgainBeforeEachLaterContact) {
    // The sweep covers x from 0 to 34 and y from 0 to 4, two cells of 24 in one row. The
    // neighbour, in the second cell, is asked about though it is not met; the box at y 24 is a row
    // lower and is not.
    Thing& mover = add({0, 0, 4, 4});
    Thing& neighbour = add({30, 18, 4, 4});
    Thing& inTheWay = add({10, 0, 4, 4});
    Thing& further = add({16, 0, 4, 4});
    Thing& last = add({22, 0, 4, 4});
    add({0, 24, 4, 4});
    std::vector<BoxItem*> asked;
    const MoveResult result = world.move(mover, {30, 0}, [&](BoxItem&, BoxItem& other) {
        asked.push_back(&other);
        // The present question is already in the list, so a count over 1 means the second time.
        const bool isAskedAgain = std::count(asked.begin(), asked.end(), &last) > 1;
        return &other == &last && isAskedAgain ? Response::Ignore : Response::Cross;
    });
    EXPECT_THAT(asked, ElementsAre(&neighbour, &inTheWay, &further, &last, &further, &last));
    EXPECT_THAT(met(result), ElementsAre(&inTheWay, &further));
}

// Crossing a stack asks the filter about each box a few times, not once for every contact before it.
TEST_F(BoxWorldTest, CrossingAStackCostsTheFilterAFewQuestionsABox) {
    constexpr int kStack = 3000;
    std::vector<BoxItem*> stack;
    for (int i = 0; i < kStack; ++i)
        stack.push_back(&add({50, 0, 10, 10}));
    Thing& mover = add({0, 0, 10, 10});
    int asked = 0;
    const MoveResult result = world.move(mover, {100, 0}, [&](BoxItem&, BoxItem&) {
        ++asked;
        return Response::Cross;
    });
    EXPECT_THAT(met(result), testing::ElementsAreArray(stack));
    // Two questions a box make 6000; asking about all the remaining boxes before each contact
    // would make some 4.5 million.
    EXPECT_LE(asked, 2 * kStack);
}

TEST_F(BoxWorldTest, AResponseMayChangeTheWorldMidMove) {
    Thing& mover = add({0, 0, 10, 10});
    Thing& floor = add({0, 20, 200, 10});
    Thing& trigger = add({50, 0, 10, 20});
    auto freed = std::make_unique<Thing>();
    world.add(*freed, {70, 0, 10, 20});
    Thing* gate = nullptr;

    constexpr Response kTrigger = customResponse(2);
    world.addResponse(kTrigger, [&](const Contact& contact, const Rect& start) {
        // The floor is met a quarter of the way along, at (25, 10), and the slide goes on from
        // there at y 10. The response sees that place in the contact, and the start of the whole
        // move beside it.
        EXPECT_EQ(start, (Rect{0, 0, 10, 10}));
        EXPECT_EQ(contact.itemRect, (Rect{25, 10, 10, 10}));
        // The freed box lay ahead at x 70 and must not be met, while the new gate, moved to x 90,
        // must be. Updating the mover here does not count in the end: it stops at 90 - 10 = 80.
        freed.reset();
        gate = &add({300, 0, 10, 20});
        world.move(*gate, {90, 0});
        world.update(mover, {-500, -500, 1, 1});
        return Response::Cross;
    });
    const MoveResult result = world.move(
        mover, {100, 40}, [&](BoxItem&, BoxItem& other) { return &other == &trigger ? kTrigger : Response::Slide; });

    EXPECT_THAT(met(result), ElementsAre(&floor, &trigger, gate));
    EXPECT_EQ(world.rectOf(mover), (Rect{80, 10, 10, 10}));
}

TEST_F(BoxWorldTest, AMoverRemovedMidMoveStaysRemoved) {
    Thing& mover = add({0, 0, 10, 10});
    add({20, 0, 10, 10});
    world.move(mover, {50, 0}, [&](BoxItem& item, BoxItem&) {
        // The move must not put the mover back when it finishes, nor write over the rect of a box
        // added after the removal.
        world.remove(item);
        add({0, 100, 10, 10});
        return Response::Slide;
    });
    EXPECT_FALSE(world.has(mover));
    EXPECT_EQ(world.rectOf(things.back()), (Rect{0, 100, 10, 10}));
}

TEST_F(BoxWorldTest, RefusesBoxesWithoutArea) {
    EXPECT_THROW(add({0, 0, 0, 10}), Failure);
    EXPECT_THROW(world.update(add({0, 0, 10, 10}), {0, 0, 10, -1}), Failure);
}

} // namespace
} // namespace dz
