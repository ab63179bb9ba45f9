/*
 * Answers what the player owns from the flag tables in the game data, and translates between
 * products and the identifiers of this device's store. Both directions go through the device's
 * `choose`, which picks one of a product's identifiers or none. `buyItem` is the one function here
 * that changes the game data, and it only sets a flag in memory.
 */
#include "util/Upgrades.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/Device.h"
#include "model/GameData.h"

namespace dz {
namespace {

// The lookup adds no entry, and a key stored as false counts like one that is missing.
bool isSet(const GameData::Flags& flags, std::string_view key) {
    const auto found = flags.find(key);
    return found != flags.end() && found->second;
}

} // namespace

int Upgrades::getTotalItems() const {
    int total = 0;
    for (const auto& [key, isOwned] : app_.gameData().items)
        total += isOwned ? 1 : 0;
    return total;
}

bool Upgrades::hasItem(Ability ability) const {
    return isSet(app_.gameData().items, nameOf(ability));
}

void Upgrades::buyItem(Ability ability) {
    // `None` is ignored, since a flag under its name would be counted by `getTotalItems`.
    if (ability != Ability::None) app_.gameData().items[std::string(nameOf(ability))] = true;
}

bool Upgrades::hasUpgrade(std::string_view upgrade) const {
    return isSet(app_.gameData().upgrades, upgrade);
}

std::optional<std::string> Upgrades::getProductIdentifier(Product product) const {
    const auto& table = app_.config().inAppPurchases;
    const auto found = table.find(product);
    return found == table.end() ? std::nullopt : app_.device().choose(found->second);
}

std::optional<std::string> Upgrades::getPrice(Product product) const {
    return isProductAvailable(product) ? app_.device().choose(app_.config().listPrices.at(product)) : std::nullopt;
}

std::vector<std::string> Upgrades::getProducts() const {
    std::vector<std::string> identifiers;
    for (const auto& [product, ids] : app_.config().inAppPurchases) {
        if (const auto& identifier = app_.device().choose(ids)) identifiers.push_back(*identifier);
    }
    return identifiers;
}

std::optional<Product> Upgrades::getUpgradeByProductIdentifier(std::string_view identifier) const {
    for (const auto& [product, ids] : app_.config().inAppPurchases) {
        // A product without an identifier on this device gives an empty optional, which equals no
        // string, so it cannot match.
        if (app_.device().choose(ids) == identifier) return product;
    }
    app_.log().print("Upgrades: upgrade not found for '{}'", identifier);
    return std::nullopt;
}

} // namespace dz
