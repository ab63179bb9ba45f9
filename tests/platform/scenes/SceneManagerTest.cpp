/*
 * Records the life of scenes as text and compares it with the order that the scene manager must
 * keep. Each noted scene writes its steps into a shared diary, which can also run a hook at a
 * chosen step, so that a test can ask for another change in the middle of one.
 */
#include "platform/scenes/SceneManager.h"

#include "platform/display/Display.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <map>

namespace dz {
namespace {

// Notes each step of its life, such as "A.show1", and runs the hook of that name once.
struct Diary {
    std::string lines;
    std::map<std::string, Callback> hooks;
};

struct NotedScene : Scene {
    NotedScene(Runtime& runtime, Diary& book, std::string title)
        : Scene(runtime), diary(book), name(std::move(title)) {}

    void create() override { note("create"); }
    void show(ScenePhase phase) override { note(phase == ScenePhase::Will ? "show1" : "show2"); }
    void hide(ScenePhase phase) override { note(phase == ScenePhase::Will ? "hide1" : "hide2"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& step) {
        diary.lines += name + "." + step + " ";
        // The hook is taken out of the map before it runs, so a step that comes again while it
        // runs does not call it twice.
        if (const auto hook = diary.hooks.extract(name + "." + step)) hook.mapped()();
    }

    Diary& diary;
    std::string name;
};

// The diary is the first base and so is destroyed last: a scene that notes a step while the
// runtime goes down still has a book to write in.
struct Stagehand : Diary, TestRuntime {
    Stagehand() {
        for (const char* name : {"A", "B", "C", "O"})
            scenes.define(name, [this, name] { return std::make_unique<NotedScene>(runtime, *this, name); });
        scenes.gotoScene("A");
        // Drops the steps of showing A, so each test starts with A on stage and an empty diary.
        lines.clear();
    }

    SceneManager& scenes = runtime.scenes();
};

TEST(SceneManagerTest, ChangesRunInOrder) {
    Stagehand world;
    EXPECT_FALSE(world.scenes.loadScene("B").view().isVisible);
    world.scenes.showOverlay("O");
    world.scenes.gotoScene("B", 7);
    world.scenes.removeHidden();
    // B was created by loadScene and is not created again. The overlay leaves completely before A
    // starts to hide, and A is destroyed only by removeHidden.
    EXPECT_EQ(world.lines, "B.create O.create O.show1 O.show2 O.hide1 O.hide2 O.destroy "
                           "A.hide1 A.hide2 B.show1 B.show2 A.destroy ");
    EXPECT_EQ(*world.scenes.current()->params<int>(), 7);
    EXPECT_EQ(world.scenes.previousName(), "A");
    EXPECT_EQ(world.runtime.display().nodeCount(), 1U);
}

TEST(SceneManagerTest, AChangeMadeFromAnyCallbackWins) {
    for (const char* step : {"O.hide1", "O.destroy", "A.hide1", "A.hide2", "B.create", "B.show1", "B.show2"}) {
        for (const bool removesTheRest : {false, true}) {
            Stagehand world;
            world.scenes.showOverlay("O");
            // Set after the overlay is up, so the hook fires during the change to B below.
            world.hooks[step] = [&] {
                world.scenes.gotoScene("C");
                if (removesTheRest) world.scenes.removeHidden();
            };
            world.scenes.gotoScene("B");
            world.step();
            EXPECT_EQ(world.scenes.currentName(), "C") << step;
            for (const std::string name : {"A", "B", "C", "O"}) {
                const Scene* scene = world.scenes.find(name);
                // A scene that no longer exists counts as not visible, so this holds whether or
                // not the hidden ones were removed.
                EXPECT_EQ(scene && scene->view().isVisible, name == "C") << step << " " << name;
            }
        }
    }
}

TEST(SceneManagerTest, ASceneMayRestartItself) {
    Stagehand world;
    // The timer belongs to the scene that its callback removes. No hide steps are noted: A is
    // destroyed and created anew.
    world.scenes.current()->after(1, [&] {
        world.scenes.removeScene(world.scenes.currentName());
        world.scenes.gotoScene("A");
    });
    world.step(2);
    EXPECT_EQ(world.lines, "A.destroy A.create A.show1 A.show2 ");
}

} // namespace
} // namespace dz
