#pragma once

#include "model/Ability.h"
#include "ui/LabelPlace.h"
#include "ui/Menu.h"

#include <map>

namespace dz {

class BitmapFont;
class Player;

// The left of the pause menu: the six abilities, a box that describes the selected one, and its price. Selecting one
// that is owned equips it.
class AbilityShop final : public Group {
public:
    // `onNeedParts` answers a player who cannot pay and wants to get more.
    AbilityShop(Runtime& runtime, App& app, Menu& menu, Player& player, Callback onNeedParts);
    static LabelPlaces labelPlaces();

private:
    void addAbilityButtons(const Menu& menu);
    void addCaption(Menu& menu);
    void refresh();
    void buy();

    App& app_;
    Handle<Player> player_;
    Callback onNeedParts_;
    Ability selected_;
    std::map<Ability, Image*> buttons_;
    BitmapFont* name_ = nullptr;
    BitmapFont* description_ = nullptr;
    Group* priceTag_ = nullptr;
    BitmapFont* price_ = nullptr;
    BitmapFont* equippedMark_ = nullptr;
};

} // namespace dz
