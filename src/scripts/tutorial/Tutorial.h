#pragma once

#include "game/LevelScript.h"
#include "ui/LabelPlace.h"
#include "ui/Menu.h"
#include "util/FpsTimer.h"

namespace dz {

class BitmapFont;
class Controls;
class PhonePicture;
enum class RightArm;
class SlidingPanel;
class TutorialPlayer;

// Teaches the touch controls, over the title card of the first level. The player tries a game pad of the tutorial's own
// on a puppet; the real hero and the level's pad are left alone.
class Tutorial final : public LevelScript {
public:
    Tutorial(Level& owner, ScriptArgs arguments);
    static LabelPlaces labelPlaces(const App& app);
    ~Tutorial() override;

    void execute() override;
    void onPause() override;
    void onUnpause() override;

private:
    enum class Step { HoldDeviceController, SpawnJoystick, SlideMovement, TapJump, TapPunch, HaveFun };

    void onDestroy() override;
    void buildPanel();
    RightArm rightArmClearOfButtons() const;
    MenuButton& addButton(std::string frame, std::string_view label, Callback action);
    void buildSkip();
    bool hasLongWords() const;

    void configureTutorialScreen();
    void advance();
    void leave();
    void onDpadStart();
    void onJumpButton();
    void onPunchButton();
    void enableNext();
    void disableNext();

    ScopedNode<Group> root_;
    SlidingPanel& panel_;
    Menu menu_;
    Owned<Controls> controls_;
    BitmapFont* text_ = nullptr;
    PhonePicture* phone_ = nullptr;
    TutorialPlayer* puppet_ = nullptr;
    MenuButton* next_ = nullptr;
    MenuButton* start_ = nullptr;
    // An unseen NEXT, which the player presses by doing what the step asks for.
    MenuButton* done_ = nullptr;

    Step step_ = Step::HoldDeviceController;
    TimerSlot delay_;
    // Not while the button fades, lest a double tap pass over a step.
    bool isNextOffered_ = true;
    bool hasJumped_ = false;
    bool hasPunched_ = false;
};

} // namespace dz
