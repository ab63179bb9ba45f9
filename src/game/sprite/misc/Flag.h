#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A flag that hangs still and waves by turns, for two or three seconds each.
class Flag : public Sprite {
public:
    Flag(Level& level, const ObjectRecord& object);

    void onPause() override { waveTimer_.pause(); }
    void onUnpause() override { waveTimer_.resume(); }

protected:
    // For whatever flies a flag: it shows the cloth itself, then calls `onFlagTimer`.
    Flag(Level& level, std::string typeName, const ObjectRecord& object);
    Sequences clothSequences() const;
    void onFlagTimer();

private:
    Timer waveTimer_;
};

// The chute beyond the finish line, into which the hero throws his gears.
class Tube final : public Flag {
public:
    Tube(Level& level, const ObjectRecord& object);
};

} // namespace dz
