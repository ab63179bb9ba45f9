#pragma once

#include "platform/scenes/Scene.h"
#include "scenes/DamageAlert.h"

namespace dz {

class App;

// The maker's logo and jingle, ahead of the title screen. It cannot be skipped.
class TarnwickSplashScene final : public Scene {
public:
    explicit TarnwickSplashScene(App& app);

    void create() override;
    void show(ScenePhase phase) override;
    void onResize() override { layOut(); }

private:
    void rise();
    void layOut();

    App& app_;
    Group& logo_;
    DamageAlert damage_;
    Node* name_ = nullptr;
    double riseStep_ = 0;
    double risen_ = 0;
};

} // namespace dz
