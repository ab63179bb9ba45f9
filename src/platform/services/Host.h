#pragma once

#include <string>

namespace dz {

// The world outside the program: the browser and the network.
class Host {
public:
    virtual ~Host() = default;

    virtual bool openInBrowser(const std::string& address) = 0;
    virtual bool isNetworkConnected() = 0;
    // Opens a TCP connection and closes it again. The time-out covers the name look-up too.
    virtual bool canConnect(const std::string& hostName, int port, double timeoutSeconds) = 0;
};

} // namespace dz
