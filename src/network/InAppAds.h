#pragma once

#include "platform/core/Log.h"
#include "platform/core/Signal.h"

namespace dz {

enum class AdPlacement { LoadingScreen, DeathScreen, FreeScrapVideo };
enum class AdKind { Interstitial, RewardedVideo };

// The advert service. This build supports neither kind of advert, so every request completes at once, unrewarded.
class InAppAds {
public:
    explicit InAppAds(const Log& log) : log_(log) {}

    void initialize() {}
    bool isSupported() const { return false; }
    bool isVideoSupported() const { return false; }
    void load(AdPlacement) {}
    bool isLoaded(AdKind) const {
        log_.print("not loaded");
        return false;
    }
    void show(AdPlacement, const Callback& /*onReward*/, const Callback& onComplete) {
        if (onComplete) onComplete();
    }
    void hide() {}

private:
    const Log& log_;
};

} // namespace dz
