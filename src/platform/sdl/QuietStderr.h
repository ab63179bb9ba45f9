#pragma once

#include "platform/core/Descriptor.h"

#include <fcntl.h>

namespace dz {

// Discards what is written to stderr for as long as it lives. SDL tries one system library after another, and those
// that find no device print a page of complaints about it.
class QuietStderr {
public:
    QuietStderr() {
        const Descriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (original_.isOpen() && nowhere.isOpen()) ::dup2(nowhere.number(), STDERR_FILENO);
    }
    ~QuietStderr() {
        if (original_.isOpen()) ::dup2(original_.number(), STDERR_FILENO);
    }

private:
    Descriptor original_{::dup(STDERR_FILENO)};
};

} // namespace dz
