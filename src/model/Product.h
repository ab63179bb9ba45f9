#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dz {

// What the store sells.
enum class Product { NoAds, Parts500, Parts1000, Parts2500, Parts5500, Parts9500 };

// "noads", "parts500" ...
std::optional<Product> productNamed(std::string_view name);
// The parts in the pack; 0 for anything else.
int partsIn(Product product);

// The upgrades that the save records by name: what the permanent products give.
inline constexpr std::string_view kNoAdsUpgrade = "noADs";
inline constexpr std::array kUpgradeNames{kNoAdsUpgrade};

} // namespace dz
