#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>

namespace dz {

class App;

enum class AdPlacement { LoadingScreen, DeathScreen, FreeScrapVideo };
enum class AdKind { Interstitial, RewardedVideo };

// The advert service. This build supports neither kind of advert, so every request completes at once, unrewarded.
class InAppAds {
public:
    explicit InAppAds(const App& app) : app_(app) {}

    void initialize() {}
    bool isSupported() const { return false; }
    bool isVideoSupported() const { return false; }
    void load(AdPlacement) {}
    bool isLoaded(AdKind kind) const;
    void show(AdPlacement, const Callback& /*onReward*/, const Callback& onComplete) {
        if (onComplete) onComplete();
    }
    void hide() {}

    // What an advert network in the settings calls the game on this device, and one of its placements.
    std::optional<std::string> getNetworkID(const std::string& network) const;
    std::optional<std::string> getAdID(const std::string& network, AdPlacement placement) const;

private:
    const App& app_;
};

} // namespace dz
