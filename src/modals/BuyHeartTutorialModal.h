#pragma once

#include "modals/ProTipPanel.h"

namespace dz {

// The world map's tip about extra hearts. Its copies of the two plus buttons lead to the shops.
class BuyHeartTutorialModal final : public ProTipPanel {
public:
    BuyHeartTutorialModal(App& owner, Group& parent, Callback onClose, const Callback& onGotoHearts,
                          const Callback& onGotoScrap, int maxHp);

    static LabelPlaces labelPlaces();
};

} // namespace dz
