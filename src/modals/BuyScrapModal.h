#pragma once

#include "model/Product.h"
#include "ui/LabelPlace.h"
#include "ui/Modal.h"

namespace dz {

// The parts shop: five packs, sold through the store. What is bought reaches the save and every purse through
// `InAppPurchases::partsCredited`, so the owner's counter has only to follow its purse.
class BuyScrapModal final : public Modal {
public:
    // With `onGotoHearts` it has a shortcut to the heart shop, beside the owner's row of `maxHp` hearts.
    BuyScrapModal(App& owner, Group& parent, Callback onClose, Callback onGotoHearts = {}, int maxHp = 0);
    static LabelPlaces labelPlaces();

private:
    bool isBusy() const override { return isWaitingForStore_; }
    void addPack(Product product, const char* icon, Vec2 at);
    void buy(Product product);

    bool isWaitingForStore_ = false;
};

} // namespace dz
