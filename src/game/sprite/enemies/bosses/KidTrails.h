#pragma once

#include "platform/display/AnimatedImage.h"

#include <array>

namespace dz {

class Group;

// The kid scientist's two after-images. They trail his dashes, and flank him as crystals while he hangs in the centre.
class KidTrails {
public:
    // They go on top of what the group holds so far.
    KidTrails(Group& group, const std::shared_ptr<const Sequences>& sequences);

    void switchTo(std::string_view sequence);
    void setPlaying(bool isPlaying);
    void setVisible(bool isVisible);
    // Level with him, behind a dash in that direction.
    void trail(int directionX);
    void becomeCrystals();
    // They stay transparent until the next `reset`.
    void fadeOut() { fade_ = Fade::Out; }
    // Hidden, beneath him. They keep their effect.
    void reset();
    void update();

private:
    enum class Fade { None, In, Out };

    void coarsen();
    void fadeTowards(double limit, double step);

    std::array<AnimatedImage*, 2> images_{}; // the near one first
    Fade fade_ = Fade::None;
    bool isCrystal_ = false;
    int cells_;
};

} // namespace dz
