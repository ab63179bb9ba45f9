#pragma once

#include "model/Ability.h"
#include "model/Product.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class App;

// What the player owns, and what this platform's store calls each product. It never writes the save file.
class Upgrades {
public:
    static constexpr std::string_view kNoAds = kNoAdsUpgrade;

    explicit Upgrades(App& app) : app_(app) {}

    int getTotalItems() const;
    bool hasItem(Ability ability) const;
    void buyItem(Ability ability);
    bool hasUpgrade(std::string_view upgrade) const;

    bool isProductAvailable(Product product) const { return getProductIdentifier(product).has_value(); }
    std::optional<std::string> getProductIdentifier(Product product) const;
    // The price in the settings, if there is one; what the store asks is known to `InAppPurchases`.
    std::optional<std::string> getPrice(Product product) const;
    std::vector<std::string> getProducts() const;
    std::optional<Product> getUpgradeByProductIdentifier(std::string_view identifier) const;

private:
    App& app_;
};

} // namespace dz
