#pragma once

#include <string_view>

namespace dz {

// Hears which screens the player visits. Names sent before `start` are dropped.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view applicationName, std::string_view trackingIdentifier) = 0;
    virtual void logScreenName(std::string_view name) = 0;
};

} // namespace dz
