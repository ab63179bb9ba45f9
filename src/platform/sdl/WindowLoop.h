#pragma once

#include "platform/core/FunctionRef.h"

namespace dz {

class Runtime;

// Opens a window on the runtime and calls `step` with the time, thirty times a second, until an exit is requested.
// Closing the window, SIGINT, SIGTERM and SIGHUP request one. While the window is out of focus or minimised the
// application is suspended, and its clock and its sound stand still.
void runInWindow(Runtime& runtime, const char* title, FunctionRef<void(double nowMilliseconds)> step);

} // namespace dz
