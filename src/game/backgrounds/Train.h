#pragma once

#include "game/backgrounds/LayeredBackground.h"

namespace dz {

// The city as seen from the train: clouds, three rows of buildings and the ground drift past by themselves.
class Train final : public LayeredBackground {
public:
    // The train runs to the right for a direction of 1.
    Train(App& owner, Group& parent, int direction);

    void update(const ostrel::Ostrel& ostrel) override;

private:
    void addClouds(std::string_view picture, double rise, double alpha, double velX);
    void addRow(std::string_view depth, std::vector<int> buildings, double speedY, double velX);

    bool isGroundPlaced_ = false;
};

} // namespace dz
