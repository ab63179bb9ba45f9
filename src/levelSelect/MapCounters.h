#pragma once

#include "ui/Menu.h"

#include <vector>

namespace dz {

class AnimatedImage;
class LevelMapPlayer;
class PartsCounter;

struct ShopButtons {
    std::function<bool()> isEnabled;
    Callback buyHearts;
    Callback buyScrap;
};

// The marker's hearts and parts in the top corners of the world map, each with the plus button that opens its shop.
class MapCounters final : public Group {
public:
    MapCounters(Runtime& runtime, App& app, const LevelMapPlayer& marker, Menu& menu, const ShopButtons& shops);

    // A modal draws its own copies.
    void hideButtons() { buttons_.setAlpha(0); }
    void fadeInButtons();
    void showNewHeart();
    void update();

private:
    MenuButton& addPlusButton(Menu& menu, ButtonOptions options, const ShopButtons& shops);
    Node& addHeart(int number);

    App& app_;
    const LevelMapPlayer& marker_;
    PartsCounter& parts_;
    Group& buttons_;
    MenuButton* heartPlus_ = nullptr;
    std::vector<AnimatedImage*> glints_;
};

} // namespace dz
