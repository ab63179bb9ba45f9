// The one ability the hero carries: which it is, cycling through those he owns, and buying more.

#include "app/App.h"
#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "model/GameData.h"
#include "network/GameServices.h"
#include "platform/Runtime.h"
#include "util/DataManager.h"
#include "util/Upgrades.h"

#include <algorithm>
#include <iterator>

namespace dz {

// The old ability goes first, so when `makeAbility` yields nothing the slot is left empty, and a
// former holding is cleared from the save data too.
void Player::equipItem(Ability ability) {
    unequipItem();
    itemSprite_ = makeAbility(level, ability);
    if (!itemSprite_) return;
    app().gameData().saveData.currentItem = ability;
    if (level.controls) level.controls->changeEquippedItem();
    runtime().log.print("Player: equipped {}", nameOf(ability));
}

void Player::unequipItem() {
    if (!itemSprite_) return;
    disableItem();
    app().gameData().saveData.currentItem = Ability::None;
}

// Leaves `currentItem` in the save data alone; `unequipItem` is the one that clears it.
void Player::disableItem() {
    itemSprite_.reset();
}

// Goes through the owned abilities in the order of `kAbilities` and wraps round. With the first
// and third owned, the third leads back to the first; a current ability that is not among the
// owned also leads to the first. If the one he holds is the sole one owned, nothing happens.
void Player::toggleItem() {
    const std::optional<Ability> current = app().gameData().saveData.currentItem;
    std::vector<Ability> owned;
    std::copy_if(kAbilities.begin(), kAbilities.end(), std::back_inserter(owned),
                 [this](Ability ability) { return app().upgrades().hasItem(ability); });
    if (owned.empty() || !current) return;

    const auto held = std::find(owned.begin(), owned.end(), *current);
    const Ability next = held == owned.end() || held + 1 == owned.end() ? owned.front() : *(held + 1);
    if (next != *current) equipItem(next);
}

void Player::buyItem(Ability ability, int cost) {
    if (scrap < cost) return;
    scrap -= cost;
    Upgrades& upgrades = app().upgrades();
    upgrades.buyItem(ability);
    // Has to come before `save`, or the stored total would still be the amount from before the
    // purchase.
    app().gameData().saveData.totalScrap = scrap;
    app().dataManager().save();
    if (std::all_of(kAbilities.begin(), kAbilities.end(), [&](Ability each) { return upgrades.hasItem(each); }))
        app().gameServices().unlockAchievement(Achievement::BuyAllEquip);
}

void Player::triggerItemButton() {
    if (level.controls && level.controls->itemPressed) onItemButton(ButtonPhase::Pressed, false);
}

} // namespace dz
