/*
 * Checks the connection while showing the activity indicator. The network state is asked first, so
 * an offline device skips the connection attempt and its time-out.
 */
#include "network/Internet.h"

#include "app/App.h"
#include "app/Config.h"
#include "platform/services/Services.h"

namespace dz {

bool hasInternetConnection(const App& app) {
    Services& services = app.runtime().services();
    const auto& probe = app.config().internetVerifiction;
    services.setActivityIndicator(true);
    const bool isReachable =
        services.isNetworkConnected() && services.canConnect(probe.host, probe.port, probe.timeoutInSec);
    services.setActivityIndicator(false);
    return isReachable;
}

} // namespace dz
