#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/local/Ledger.h"

namespace dz {

// Counts the visits to each screen, for nobody but the player to read.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Runtime& runtime) : visits_(runtime, "screen-visits") {}

    void start(std::string_view, std::string_view) override { isStarted_ = true; }
    void logScreenName(std::string_view name) override {
        if (isStarted_) visits_.add(std::string(name), 1);
    }

private:
    Ledger visits_;
    bool isStarted_ = false;
};

} // namespace dz
