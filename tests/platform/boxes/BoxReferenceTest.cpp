// Compares the box world with a reference that has no grid and solves no equation: it carries the mover along in
// small steps and looks at every box. Scenes are in whole units and each axis of a move divides kSteps, so contacts
// fall exactly on a step and the reference can work in integers.
#include "platform/boxes/BoxWorld.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <random>

namespace dz {
namespace {

// The strides below divide this, so a gap of d whole units at stride s closes at step 120 * d / s,
// a whole number: 4 units at stride 8 take 60 steps.
constexpr long kSteps = 120;
// randomStride picks by index 0 to 10, so a longer list needs that bound raised too, and a new
// entry has to divide kSteps.
constexpr std::array kStrides{0, 1, -1, 3, -3, 8, -8, 20, -20, 60, -60};

struct Thing : BoxItem {
    Rect rect;
};

struct Meeting {
    Thing* thing;
    // Fraction of the stride at first contact, from 0 up to but not including 1. A mover that
    // overlaps at the start gets minus the shared area instead, so sorting by time puts overlaps
    // first, the largest of them leading.
    double time;
    bool isCornerToCorner;
    double distance;
};

// Whether `mover` is inside `other` after so many half steps, along one axis.
bool isInside(double start, double length, double stride, double otherStart, double otherLength, long halfSteps) {
    // Lengths are counted in 1/240 of a unit, so half a step of stride 1 counts 1. Start 4 with
    // stride 3 after 80 half steps gives 960 + 240 = 1200, which is 5 units.
    const long position = std::lround(start) * 2 * kSteps + std::lround(stride) * halfSteps;
    // Both comparisons are strict, so edges that merely touch are not inside, and a length of 0 is
    // inside only between the two edges.
    return position + std::lround(length) * 2 * kSteps > std::lround(otherStart) * 2 * kSteps &&
           position < std::lround(otherStart + otherLength) * 2 * kSteps;
}

std::optional<Meeting> walk(const Rect& a, Vec2 stride, Thing& thing) {
    const Rect& b = thing.rect;
    const auto inX = [&](long at) { return isInside(a.x, a.width, stride.x, b.x, b.width, at); };
    const auto inY = [&](long at) { return isInside(a.y, a.height, stride.y, b.y, b.height, at); };
    const Vec2 between = a.centre() - b.centre();
    const double distance = between.x * between.x + between.y * between.y;
    if (inX(0) && inY(0)) {
        // For a point this is 0, so a point that starts inside a box gets time 0, not a negative
        // one.
        const double area = (std::min(a.right(), b.right()) - std::max(a.x, b.x)) *
                            (std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y));
        return Meeting{&thing, -area, false, distance};
    }
    // Contacts begin on whole steps, where edges still just touch, so the middle of the step is
    // tested and the time is that of the step's beginning. With a gap of 4 and stride 8, `at` =
    // 120 is the first to pass, giving 0.5. Contact right at the end of the stride does not count.
    for (long at = 0; at < 2 * kSteps; at += 2) {
        // Corner to corner means that both axes come inside during the same step.
        if (inX(at + 1) && inY(at + 1)) return Meeting{&thing, at / (2.0 * kSteps), !inX(at) && !inY(at), distance};
    }
    return std::nullopt;
}

struct BoxReference : testing::Test {
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    // On a coarse lattice, so that edges often touch. Some lie where the grid's table folds onto the others, and some
    // are longer than that table.
    Rect randomRect() {
        // About one box in 31 is 4000 wide, beyond the 128 * 24 = 3072 by which one in six is
        // shifted; the others are 4 to 48 wide.
        const double width = between(0, 30) == 0 ? 4000 : between(1, 12) * 4;
        return {between(-20, 20) * 4.0 + (between(0, 5) == 0 ? 128 * 24 : 0), between(-20, 20) * 4.0, width,
                between(1, 12) * 4.0};
    }

    Vec2 randomStride() { return {1.0 * kStrides[between(0, 10)], 1.0 * kStrides[between(0, 10)]}; }

    Thing& randomThing() { return *living[between(0, static_cast<int>(living.size()) - 1)]; }

    void churn() {
        // Topped up to 30 before one is removed, so 29 are left and randomThing has something to
        // pick from.
        while (living.size() < 30) {
            living.push_back(&things.emplace_back());
            world.add(*living.back(), living.back()->rect = randomRect());
        }
        Thing& changed = randomThing();
        world.update(changed, changed.rect = randomRect());
        Thing& removed = randomThing();
        world.remove(removed);
        std::erase(living, &removed);
    }

    // In order of age.
    std::vector<Meeting> meetings(const Rect& rect, Vec2 stride, const Thing* except = nullptr) {
        std::vector<Meeting> found;
        for (Thing* thing : living) {
            const auto meeting = walk(rect, stride, *thing);
            if (meeting && thing != except) found.push_back(*meeting);
        }
        return found;
    }

    static void expectSame(const BoxItems& actual, const std::vector<Meeting>& expected) {
        // This assertion returns from the helper, not from the test; the tests' loops stop on
        // HasFailure.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], expected[i].thing);
    }

    // A fixed seed and a new fixture for each test, so a failing round comes up again on the next
    // run.
    std::mt19937 random{7};
    BoxWorld world{24};
    // A deque keeps its elements' addresses as it grows at the end, which `living` relies on.
    // Removed things stay here.
    std::deque<Thing> things;
    std::vector<Thing*> living;
};

TEST_F(BoxReference, QueriesAgree) {
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        churn();
        const Rect area = randomRect();
        const Rect point{area.x, area.y, 0, 0};
        expectSame(world.queryRect(area), meetings(area, {}));
        expectSame(world.queryPoint(point.topLeft()), meetings(point, {}));

        const Vec2 stride = randomStride();
        auto expected = meetings(point, stride);
        // Stable, so boxes met at the same time stay in order of age.
        std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.time < b.time; });
        expectSame(world.querySegment(point.topLeft(), point.topLeft() + stride), expected);
    }
}

TEST_F(BoxReference, ContactsAgreeInOrderAndPlace) {
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        churn();
        Thing& mover = randomThing();
        const Vec2 start = mover.rect.topLeft();
        const Vec2 stride = randomStride();
        auto expected = meetings(mover.rect, stride, &mover);
        std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) {
            // At equal times a box met edge on comes before one met at a corner, then the one with
            // the nearer centre, then the older.
            return std::tie(a.time, a.isCornerToCorner, a.distance) < std::tie(b.time, b.isCornerToCorner, b.distance);
        });

        // Cross lets the mover go on through, so all the boxes on its way are reported and it ends
        // at the goal, as the reference's own copy of its rect assumes.
        const auto contacts =
            world.move(mover, start + stride, [](BoxItem&, BoxItem&) { return Response::Cross; }).contacts;
        mover.rect = mover.rect.movedBy(stride);
        ASSERT_EQ(contacts.size(), expected.size());
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            EXPECT_EQ(contacts[i].other, expected[i].thing);
            EXPECT_EQ(contacts[i].overlaps, expected[i].time < 0);
            // The time of an overlap is an area, from which no place can be worked out.
            if (contacts[i].overlaps) continue;
            EXPECT_NEAR(contacts[i].touch.x, start.x + stride.x * expected[i].time, 1e-9);
            EXPECT_NEAR(contacts[i].touch.y, start.y + stride.y * expected[i].time, 1e-9);
        }
    }
}

// A move told which few boxes its filter takes meets what a move that asks about every box meets, in the same order.
TEST_F(BoxReference, AMoveAmongAFewBoxesMeetsWhatAskingAllMeets) {
    constexpr std::array kResponses{Response::Cross, Response::Slide, Response::Touch, Response::Bounce};
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        churn();
        Thing& mover = randomThing();
        std::vector<BoxItem*> among;
        for (int i = between(0, 4); i > 0; --i)
            among.push_back(&randomThing());
        // One that has left the world, which a move among it must pass over.
        if (between(0, 3) == 0) among.push_back(&things.front());
        const Response response = kResponses[between(0, 3)];
        const auto filter = [&](BoxItem&, BoxItem& other) {
            return std::find(among.begin(), among.end(), &other) != among.end() ? response : Response::Ignore;
        };
        const Vec2 goal = mover.rect.topLeft() + randomStride();

        const MoveResult asked = world.check(mover, goal, filter);
        const MoveResult moved = world.move(mover, goal, filter, among);
        EXPECT_EQ(moved.position, asked.position);
        ASSERT_EQ(moved.contacts.size(), asked.contacts.size());
        for (std::size_t i = 0; i < moved.contacts.size(); ++i) {
            EXPECT_EQ(moved.contacts[i].other, asked.contacts[i].other);
            EXPECT_EQ(moved.contacts[i].touch, asked.contacts[i].touch);
            EXPECT_EQ(moved.contacts[i].overlaps, asked.contacts[i].overlaps);
        }
        EXPECT_EQ(world.rectOf(mover).topLeft(), asked.position);
        // The response may have ended the move away from the goal, so the reference takes the rect
        // from the world.
        mover.rect = world.rectOf(mover);
    }
}

TEST_F(BoxReference, ASlidingMoverThatStartsClearEndsClear) {
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        churn();
        Thing mover;
        mover.rect = {between(-100, 100) * 1.0, between(-100, 100) * 1.0, 6, 9};
        // The promise holds for a start clear of the boxes; other starts are passed over before
        // the mover is added.
        if (!meetings(mover.rect, {}).empty()) continue;
        world.add(mover, mover.rect);
        world.move(mover, mover.rect.topLeft() + randomStride());
        EXPECT_THAT(meetings(world.rectOf(mover), {}), testing::IsEmpty());
    }
}

} // namespace
} // namespace dz
