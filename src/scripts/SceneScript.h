#pragma once

#include "game/Level.h"
#include "game/LevelScript.h"
#include "model/Dialogue.h"
#include "ui/TextBox.h"

#include <memory>
#include <vector>

namespace dz {

class Transition;

// The base of cut-scenes and fight directors. A scene is a chain of beats, written in story order: each either runs
// every frame until it starts the next (`everyFrame`), or waits for a delay (`wait`) or a speech (`say`).
//
//     void Greeting::walkIn() {
//         everyFrame([this] {
//             step(hero(), 3);
//             if (hero().levelPosX() >= 540) greet();
//         });
//     }
//
//     void Greeting::greet() {
//         rest();
//         say(Speaker::Kelvo, "hello", [this] { closeBox(); wait(1000, [this] { handOver(); }); });
//     }
//
// It steps beside the main loop, or without it, and keeps the tile map and the background moving in either case.
class SceneScript : public LevelScript {
public:
    ~SceneScript() override;

    // Begins the scene, or gives it up if the map lacks one of its actors.
    void execute() final;
    void onPause() override;
    void onUnpause() override;
    void hideForMenu() override;
    void showAfterMenu() override;

protected:
    // `dialogueFile` names content/texts/dialogue/<dialogueFile>.txt. The constructor only finds the actors; it must
    // not touch them unless `hasCast`.
    SceneScript(Level& owner, ScriptArgs arguments, std::string dialogueFile);

    virtual void begin() = 0;
    // Each frame, ahead of the beat: whatever goes on whichever beat it is.
    virtual void onFrame() {}
    // The skip was taken. Pending delays have been dropped, and it is on offer no longer.
    virtual void onSkip() = 0;
    // By default the player gets the hero back and the script completes.
    virtual void giveUp();
    void onDestroy() override;

    // Cleared by a scene in which pick-ups are only props, so that their totals never reach the hero.
    bool updatesEffects = true;

    // The cast.

    // The first sprite of that name and class. One that is missing is reported.
    template <class T = Sprite>
    Handle<T> actor(std::string_view name) {
        for (T* sprite : level.sprites.all<T>()) {
            if (sprite->name == name) return sprite;
        }
        reportMissing(name);
        return {};
    }
    void reportMissing(std::string_view name);
    bool hasCast() const { return hasCast_; }
    // Moves an actor as the hero would move, so that walls and floors stop it.
    void step(Sprite& sprite, double dx, double dy = 0);

    // Beats and delays.

    // Replaces the beat; a beat may do so from inside.
    void everyFrame(Callback beat);
    // Undoes `stopStepping`, with which a director stands aside for the fight.
    void resumeScene();
    void rest() { beat_.reset(); }
    // Game time. There is one slot: a new delay replaces a pending one.
    void wait(double milliseconds, Callback then) { delay_.start(milliseconds, std::move(then)); }
    // Wall-clock time, any number at once. A skip drops them all.
    void waitOnClock(double milliseconds, Callback then);

    // Dialogue. A speech goes into the open box, or opens one. One that cannot be read refuses the level, and nothing
    // is said.

    LocalizedDialogue speech(std::string_view id) const;
    void say(Speaker speaker, LocalizedDialogue dialogue);
    void say(Speaker speaker, std::string_view id, const Callback& then);
    struct Speech {
        Speaker speaker;
        std::string_view id;
    };
    // One speech after another, in the same box.
    void converse(std::vector<Speech> speeches, Callback then);
    // Lets the box shrink away.
    void closeBox(Callback then = {});
    // Removes it at once, with whatever its pages would have done.
    void dropBox();

    // The camera.

    // One frame of a pan at that speed. True once the camera is there, or a limit holds it back.
    bool panTo(Vec2 target, double speed);
    bool panToX(double x, double speed) { return panTo({x, cameraPosition().y}, speed); }
    bool panToY(double y, double speed) { return panTo({cameraPosition().x, y}, speed); }
    void moveCameraTo(Vec2 target);
    Vec2 cameraPosition() const;
    // Updates the tile map and the background, out of turn.
    void redraw();

    // The hero.

    // Takes the controls, the meter and the back key from the player, and keeps a suspend from opening the menu.
    void takeControl();
    // Ends the hero's ability and punch.
    void disarmHero();
    // Stops the hero's own physics and his choice of animation.
    void freezeHero();
    // Undoes `takeControl` and `freezeHero`; the HUD comes back with `hud().fadeInAllAfterScript`.
    void handOver();
    Controls& controls() const;
    Hud& hud() const;

    // The skip, which acts once for each time it is offered.

    void offerSkipButton();
    void offerSkipKey();
    void withdrawSkip();
    // Hides a change of scene: `atBlack` runs under the black, and `afterwards` when it has lifted.
    void fadeThroughBlack(Callback atBlack, Callback afterwards);

private:
    void runFrame();
    void skip();

    std::string dialogueFile_;
    bool hasCast_ = true;
    std::shared_ptr<const Callback> beat_;
    TimerSlot delay_;
    Scope clockDelays_;
    Owned<TextBox> textBox_;
    Owned<TextBox> closingBox_;
    Owned<Transition> fade_;
    Scope skipKey_;
    bool isSkipOffered_ = false;
    int stalledPanFrames_ = 0;
};

} // namespace dz
