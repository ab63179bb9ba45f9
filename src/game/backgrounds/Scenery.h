#pragma once

#include "game/backgrounds/LayeredBackground.h"

namespace dz {

// The junkyard, the mine or the factory: a far and a near layer, which move only with the camera.
class Scenery final : public LayeredBackground {
public:
    Scenery(App& owner, Group& parent, BackgroundKind kind, const BackgroundOptions& options);

    BackgroundDetails getDetailsForSceneChange() const override;

private:
    void restore(const BackgroundDetails& details, int directionX);

    bool continuesAcrossScenes_;
};

} // namespace dz
