#pragma once

#include "platform/core/Log.h"

namespace dz {

// An object that only announces itself in the log. The "RUN!" prompt of the chase levels is the HUD's.
struct Run {
    explicit Run(const Log& log) { log.print("Run!: new"); }
};

} // namespace dz
