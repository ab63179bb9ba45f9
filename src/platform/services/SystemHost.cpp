/*
 * Hands addresses to the desktop's opener and answers questions about the network through POSIX
 * calls. A connection test runs `probe` on a detached thread, which resolves the name and tries
 * its addresses in turn. Caller and thread share one absolute deadline, so time spent on the
 * look-up is taken from the connecting.
 */
#include "platform/services/SystemHost.h"

#include "platform/core/Descriptor.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

namespace dz {
namespace {

using Clock = std::chrono::steady_clock;

bool connectsBefore(const addrinfo& address, Clock::time_point deadline) {
    const Descriptor connection(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection.isOpen()) return false;
    // A non-blocking connect normally reports EINPROGRESS; the poll below then waits for the
    // outcome.
    if (::connect(connection.number(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return false;

    // Rounded up, so 0.4 ms left still waits 1 ms. A negative time-out would make poll wait
    // without end, hence the test for `left > 0`.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd request{connection.number(), POLLOUT, 0};
    // A refused connection sets POLLERR or POLLHUP beside POLLOUT, so only POLLOUT alone counts as
    // connected.
    return left > 0 && ::poll(&request, 1, static_cast<int>(left)) == 1 && request.revents == POLLOUT;
}

bool probe(const std::string& hostName, int port, Clock::time_point deadline) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (::getaddrinfo(hostName.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0) return false;
    bool isReached = false;
    for (const addrinfo* address = addresses; address && !isReached; address = address->ai_next)
        isReached = connectsBefore(*address, deadline);
    ::freeaddrinfo(addresses);
    return isReached;
}

} // namespace

bool SystemHost::openInBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may run for as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

// Loopback runs without any network, so an interface counts only with IFF_RUNNING set and
// IFF_LOOPBACK clear.
bool SystemHost::isNetworkConnected() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return false;
    bool isConnected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        isConnected = isConnected || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    ::freeifaddrs(interfaces);
    return isConnected;
}

bool SystemHost::canConnect(const std::string& hostName, int port, double timeoutSeconds) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    // A name look-up can be neither timed nor cancelled, so it runs on a thread that is left behind if it is late.
    std::packaged_task<bool()> task([=] { return probe(hostName, port, deadline); });
    // Unlike a future from std::async, this one does not block when destroyed, so a late probe
    // cannot hold up the caller.
    std::future<bool> answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer.wait_until(deadline) == std::future_status::ready && answer.get();
}

} // namespace dz
