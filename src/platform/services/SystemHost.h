#pragma once

#include "platform/services/Host.h"

namespace dz {

// The real browser and the real network.
class SystemHost final : public Host {
public:
    bool openInBrowser(const std::string& address) override;
    bool isNetworkConnected() override;
    bool canConnect(const std::string& hostName, int port, double timeoutSeconds) override;
};

} // namespace dz
