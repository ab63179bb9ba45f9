#pragma once

#include "ui/LabelPlace.h"
#include "ui/Modal.h"

namespace dz {

struct HeartBuyer {
    int maxHp = 0;
    std::function<int()> scrap;
    std::function<void(int price)> buyHeart;
};

// The heart shop: one more heart for parts, each dearer than the last.
class BuyHeartModal final : public Modal {
public:
    BuyHeartModal(App& owner, Group& parent, Callback onClose, Callback onGotoScrap, HeartBuyer buyer);
    static LabelPlaces labelPlaces();

private:
    void buy();
    void offerParts();

    Callback onGotoScrap_;
    HeartBuyer buyer_;
    int price_;
};

} // namespace dz
