#pragma once

#include "model/Ability.h"
#include "model/ControlLayout.h"
#include "ui/LabelPlace.h"
#include "ui/Modal.h"

#include <string_view>
#include <vector>

namespace dz {

// Lets the player drag the three buttons about the right half of the screen; the left belongs to the d-pad. It closes
// only by storing the layout, which it refuses while buttons overlap.
class ControlsModal final : public Modal {
public:
    ControlsModal(App& owner, Group& parent, Callback onClose, Ability equipped);
    static LabelPlaces labelPlaces(const App& app);

private:
    using Place = Vec2 ControlLayout::*;

    struct Piece {
        Place place;
        Node* picture;
        Node* area;
    };

    MenuButton& addCornerButton(double side, const char* label, ButtonOptions button);
    void addPiece(Place place, std::string_view frame);
    void drag(Place place, Vec2 centre);
    bool overlapsAnother(Place place) const;
    void showLayout();
    void confirm();

    ControlLayout layout_;
    std::vector<Piece> pieces_;
};

} // namespace dz
