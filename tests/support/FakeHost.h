#pragma once

#include "platform/services/Host.h"

#include <vector>

namespace dz {

// A network that is as the test says, and a browser that only takes notes.
struct FakeHost final : Host {
    bool isConnected = true;
    bool isServerUp = true;
    std::vector<std::string> openedAddresses;

    bool openInBrowser(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }
    bool isNetworkConnected() override { return isConnected; }
    bool canConnect(const std::string&, int, double) override { return isConnected && isServerUp; }
};

} // namespace dz
