#pragma once

#include "game/backgrounds/Background.h"

#include <functional>

namespace dz {

// Two copies of one strip, side by side, which leapfrog so that the screen is always covered.
struct BackgroundLayer {
    static constexpr Size kSize{1000, 600};

    Node* image1 = nullptr;
    Node* image2 = nullptr;
    // The share of the camera's move that it makes, and its own drift in each update.
    double speed = 1;
    double speedY = speed;
    double velX = 0;
    // A strip that stands on a line never rises above this y. Any other keeps its edges off the screen, the top one by
    // `topYOffset`.
    std::optional<double> highestBaseLine;
    double topYOffset = 0;
    // Told of a copy that has leapt to the right of its partner.
    std::function<void(Node& copy)> onReset;
};

// A level's background: a still sky, and layers that slide over it.
class LayeredBackground : public Background {
protected:
    LayeredBackground(App& owner, Group& parent, std::string_view sky);

    // Adds both copies of a picture, centred on that y, to a layer.
    BackgroundLayer& addLayer(std::string_view picture, double y, BackgroundLayer layer);
    void checkConstraints();

    std::vector<BackgroundLayer> layers;

private:
    void slide(Vec2 shift) override;
    void wrap(const BackgroundLayer& layer, double shiftX) const;
    void bound(const BackgroundLayer& layer) const;
};

} // namespace dz
