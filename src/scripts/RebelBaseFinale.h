#pragma once

#include "scripts/SceneScript.h"

namespace dz {

class CreditsModal;

// The ending: the hero comes home to the rebels, the camera rises above their base, and the credits roll. It never
// completes, so its level is never played; it leaves for the maker's splash.
class RebelBaseFinale final : public SceneScript {
public:
    RebelBaseFinale(Level& owner, ScriptArgs arguments);
    ~RebelBaseFinale() override;

private:
    void begin() override;
    void onSkip() override;
    void giveUp() override { rollCredits(); }
    void onDestroy() override;

    void wakeActors();
    void arrive();
    void askAboutFreeTime();
    void fallSilent();
    void endTalk();
    void raiseCamera();
    void rollCredits();
    void isDoneScrolling();
    void showEndTitle();

    // After a skip no speech starts, and the end of one leads nowhere.
    void speak(Speaker speaker, LocalizedDialogue dialogue, Callback then);
    void pauseThen(Callback then);

    Handle<Sprite> maelis_;
    Handle<Sprite> dovrin_;
    Handle<Sprite> torvek_;
    Handle<Sprite> quillon_;
    Handle<Sprite> console_;
    Handle<Sprite> fireBarrel_;
    Owned<CreditsModal> credits_;
    ScopedNode<Image> endTitle_;
    bool isTalkOver_ = false;
};

} // namespace dz
