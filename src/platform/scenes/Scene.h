#pragma once

#include "platform/core/Mortal.h"
#include "platform/display/Group.h"

#include <any>

namespace dz {

enum class ScenePhase { Will, Did };

// One screen or overlay. The scene manager makes it, calls `create` once, and then shows and hides it.
class Scene : public Mortal {
public:
    explicit Scene(Runtime& runtime);

    // Destroyed with the scene, after `onDestroy`.
    Group& view() const;

    virtual void create() {}
    virtual void show(ScenePhase /*phase*/) {}
    virtual void hide(ScenePhase /*phase*/) {}
    virtual void onResize() {}

    // The parameters of the latest request for this scene, if they are of that type.
    template <class Params>
    const Params* params() const {
        return std::any_cast<Params>(&params_);
    }

private:
    friend class SceneManager;

    void dismantle() final;

    Group& view_;
    std::any params_;
    bool isShown_ = false;
};

} // namespace dz
