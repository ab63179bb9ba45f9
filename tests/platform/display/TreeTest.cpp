/*
 * Builds small trees under the stage of a test runtime and checks their order, bounds, lifetimes
 * and animation events. Destruction is started from inside hooks and listeners, so the tree has to
 * survive changes made while it is still calling out. The animation tests write the events down as
 * text, one bar for a frame, so that a single string shows both their order and their timing.
 */
#include "platform/display/AnimatedImage.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

// Runs a callback when it is destroyed.
template <class Base>
struct Hooked : Base {
    using Base::Base;
    void onDestroy() override { hook(); }
    Callback hook = [] {};
};

struct TreeTest : testing::Test, TestRuntime {
    Group& group = runtime.stage().add<Group>();
};

TEST_F(TreeTest, InsertingReparentsAndReorders) {
    auto& a = group.add<Group>();
    auto& b = runtime.stage().add<Group>();
    group.insert(b);
    EXPECT_EQ(runtime.stage().childCount(), 1U);
    EXPECT_EQ(&group.child(1), &b);
    a.toFront();
    EXPECT_EQ(&group.child(1), &a);
    a.toBack();
    EXPECT_EQ(&group.child(0), &a);
    // The group is already the parent of a, so taking it in would close the tree into a ring.
    EXPECT_THROW(a.insert(group), std::logic_error);
}

TEST_F(TreeTest, BoundsFollowAnchorsTurnsAndHiddenChildren) {
    group.add<RectShape>(Vec2{10, 10}, Size{20, 10}).setAnchor(0, 0);
    group.add<HitRect>(Vec2{50, 30}, Size{20, 20});
    group.add<Group>(); // an empty group does not stretch the box to its origin
    group.setPosition({100, 200});
    // The rectangle covers 10 to 30 by 10 to 20 and the centred HitRect 40 to 60 by 20 to 40;
    // together, moved by (100, 200), that is 50 by 30 from (110, 210).
    EXPECT_EQ(group.contentBounds(), (Rect{110, 210, 50, 30}));

    group.rotation = 90;
    group.scale(2, 1);
    // Scaled first to (10, 3), then turned to (-3, 10), then moved by (100, 200).
    EXPECT_EQ(group.localToContent({5, 3}), (Vec2{97, 210}));
    EXPECT_EQ(group.contentToLocal({97, 210}), (Vec2{5, 3}));
    group.anchorChildren = true;
    // The children's box of 50 by 30 is now centred on the position: doubled to 100 by 30 and
    // turned, it spans 30 by 100 about (100, 200).
    EXPECT_EQ(group.contentBounds(), (Rect{85, 150, 30, 100}));
}

TEST_F(TreeTest, AChildMayDestroyItsGroupWhileDying) {
    const Handle<Group> sibling = group.add<Group>();
    auto& child = group.add<Hooked<Group>>();
    child.hook = [&] { group.destroy(); };
    child.destroy();
    EXPECT_FALSE(sibling);

    EXPECT_TRUE(group.add<Group>().isDestroyed());
    runtime.stage().insert(child);
    child.toFront();
    EXPECT_EQ(runtime.display().nodeCount(), 0U);
    step();
}

TEST_F(TreeTest, AnOwnerThatDiesLateStillFindsItsDeadNodes) {
    struct Holder : Mortal {
        using Mortal::Mortal;
        Owned<Hooked<Mortal>> part;
    };
    bool wasFound = false;
    Owned<Holder> holder;
    // Reads the group through a plain reference after its death, so a destroyed node's storage has
    // to last until this has run.
    holder.emplace(runtime).part.emplace(runtime).hook = [&] { wasFound = group.isDestroyed(); };
    group.destroy();
    holder.reset();
    step();
    EXPECT_TRUE(wasFound);
}

struct AnimationTest : TreeTest {
    static Sequence blank(std::string name, std::size_t frames, double time, int loopCount) {
        return {std::move(name), std::vector<ImageFrame>(frames), time, loopCount};
    }

    AnimationTest() {
        image.animated.connect(scope, [this](const AnimationEvent& event) {
            heard += fmt::format("{}{} ", "BNLE"[static_cast<int>(event.phase)], event.frame);
        });
    }

    // The events of so many frames, each frame closed by a bar.
    std::string run(int frames) {
        for (heard.clear(); frames > 0; --frames) {
            step();
            heard += '|';
        }
        return heard;
    }

    Scope scope;
    std::string heard;
    AnimatedImage& image = group.add<AnimatedImage>(Sequences{
        blank("walk", 2, 4 * kFrameMilliseconds, Sequence::kEndless), blank("twice", 2, 2 * kFrameMilliseconds, 2),
        blank("single", 1, 100, 1), blank("untimed", 2, 0, 1), blank("punch", 84, 400, 1)});
};

TEST_F(AnimationTest, ReportsEachSequenceInOrder) {
    // The first step already counts a frame of time: walk shows an image for two frames, so N2
    // comes in the second step and L1 in the fourth.
    for (const auto& [name, events] : {std::pair{"walk", "B1 |N2 ||L1 ||"},
                                       {"twice", "B1 N2 |L1 |N2 |E2 ||"},
                                       {"single", "B1 ||E1 |||"},
                                       {"untimed", "B1 N2 |E2 ||||"}}) {
        image.setSequence(name);
        EXPECT_EQ(run(2), "||") << name;
        image.play();
        EXPECT_EQ(run(5), events) << name;
    }
    image.play();
    EXPECT_EQ(run(2), "||");
    EXPECT_EQ(image.frame(), 2);
}

TEST_F(AnimationTest, AFastSequenceSkipsNoFrame) {
    std::string expected = "B1 ";
    for (int frame = 2; frame <= 84; ++frame)
        expected += fmt::format("N{} ", frame);
    image.play("punch");
    step(11);
    EXPECT_TRUE(image.isPlaying());
    step();
    EXPECT_EQ(heard, expected + "E84 ");
}

TEST_F(AnimationTest, AJumpFromAListenerCostsNoTime) {
    image.animated.connect(scope, [&](const AnimationEvent& event) {
        if (event.frame == 3) image.setFrame(40);
    });
    image.play("punch");
    // 84 images over 12 steps make seven advances a step: N2, N3 and, after the jump, N41 to N45.
    EXPECT_EQ(run(1), "B1 N2 N3 N41 N42 N43 N44 N45 |");
}

TEST_F(AnimationTest, PauseKeepsThePlace) {
    image.play("walk");
    step();
    image.pause();
    EXPECT_EQ(run(3), "|||");
    image.play();
    EXPECT_EQ(run(3), "N2 ||L1 |");
}

TEST_F(AnimationTest, AListenerMaySwitchOrDestroy) {
    std::string lastHeard;
    image.animatedLast.connect(scope, [&](const AnimationEvent& event) {
        lastHeard = fmt::format("{} then {}", event.sequence, image.sequence());
    });
    image.animated.connect(scope, [&](const AnimationEvent& event) {
        if (event.sequence == "punch" && event.frame == 3) image.play("twice");
        if (event.phase == AnimationPhase::Loop) group.destroy();
    });
    image.play("punch");
    EXPECT_EQ(run(1), "B1 N2 N3 |");
    // The event keeps the name it was raised with, though the listener has switched the image by
    // then.
    EXPECT_EQ(lastHeard, "punch then twice");
    EXPECT_EQ(run(4), "B1 N2 |L1 |||");
}

} // namespace
} // namespace dz
