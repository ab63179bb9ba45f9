/*
 * Finds the identifiers that the settings give for advert networks and their placements. Both
 * lookups share one helper, which is told by a member pointer which identifier to read.
 */
#include "network/InAppAds.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/Device.h"
#include "util/EnumNames.h"

namespace dz {
namespace {

using Unit = PlatformIds AdNetworkIds::*;

// In the order of AdPlacement.
constexpr Unit kUnits[] = {&AdNetworkIds::loadingScreen, &AdNetworkIds::deathScreen, &AdNetworkIds::freeScrapVideo};

// Empty if the settings do not list the network or have no identifier for this device. For
// DeathScreen, for example, the unit points to deathScreen.
std::optional<std::string> idOf(const App& app, const std::string& network, Unit unit) {
    const auto found = app.config().ads.find(network);
    return found == app.config().ads.end() ? std::nullopt : app.device().choose(found->second.*unit);
}

} // namespace

bool InAppAds::isLoaded(AdKind /*kind*/) const {
    app_.log().print("not loaded");
    return false;
}

std::optional<std::string> InAppAds::getNetworkID(const std::string& network) const {
    return idOf(app_, network, &AdNetworkIds::application);
}

std::optional<std::string> InAppAds::getAdID(const std::string& network, AdPlacement placement) const {
    return idOf(app_, network, rowOf(kUnits, placement));
}

} // namespace dz
