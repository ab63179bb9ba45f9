#pragma once

#include "platform/core/Mortal.h"

namespace dz {

class Sprite;

// The harmless burst of light where the bodyguards' fists meet. It shrinks away in under a second.
class PunchFlash {
public:
    void show(Sprite& puncher);
    void update();
    void hide() { orb_.destroy(); }

private:
    Handle<Sprite> orb_;
    int age_ = 0;
};

} // namespace dz
