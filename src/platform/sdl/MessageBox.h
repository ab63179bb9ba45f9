#pragma once

#include <string>

namespace dz {

// Shows `sentence` in a message box of its own and waits for it to be closed, but only where the line on stderr would
// go unseen: when the program has no terminal, as when it was started from a menu, and there is a desktop to show the
// box on. SDL's stand-ins for a display count as none, so that a test with them never waits on a box.
void showWhereNoTerminal(const char* title, const std::string& sentence) noexcept;

} // namespace dz
