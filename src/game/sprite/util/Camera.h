#pragma once

#include "ostrel/CameraOptions.h"
#include "ostrel/ObjectRecord.h"
#include "platform/core/Mortal.h"

namespace dz {

class Level;

// Decides where the tile map looks.
class Camera final : public Mortal, public ostrel::CameraHook {
public:
    Camera(Level& level, const ostrel::ObjectRecord& object);

    void initialize();
    void update() {}

private:
    Level& level_;
};

} // namespace dz
