#pragma once

#include "ui/Modal.h"

namespace dz {

class LevelMapPlayer;
class MapCounters;

// What a modal covers on the world map, and the group that it opens in.
struct ShopGround {
    Group& parent;
    Node& dim;
    Node& panels;
    MapCounters& counters;
};

// The world map's modals, one at a time: the heart shop, the parts shop and the heart tip, which lead to each other.
class MapShops final : public Mortal {
public:
    // `onClosed` runs whenever the map is back in full view.
    MapShops(App& app, LevelMapPlayer& marker, ShopGround ground, Callback onClosed);

    void buyHearts();
    void buyScrap();
    void buyHeartTutorial();
    bool isOpen() const { return isOpen_; }

private:
    void onDestroy() override { modal_.reset(); }
    template <class Shop, class... Args>
    void open(Args&&... args);
    void close();

    App& app_;
    LevelMapPlayer& marker_;
    ShopGround ground_;
    Callback onClosed_;
    Owned<Modal> modal_;
    Tween dimFade_;
    bool isOpen_ = false;
};

} // namespace dz
