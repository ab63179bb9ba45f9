#include "platform/sdl/MessageBox.h"

#include "platform/core/Descriptor.h"
#include "platform/sdl/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <string_view>

namespace dz {
namespace {

// A process started from a terminal has it as its controlling terminal, wherever its output was sent; one that has
// none but writes to a terminal is read there all the same.
bool hasTerminal() {
    return ::isatty(STDERR_FILENO) == 1 || Descriptor(::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC)).isOpen();
}

// Only the drivers of a desktop draw a box; the others would leave SDL to try X by itself.
bool isDesktop(std::string_view driver) {
    return driver == "x11" || driver == "wayland";
}

} // namespace

void showWhereNoTerminal(const char* title, const std::string& sentence) noexcept {
    if (hasTerminal()) return;
    try {
        // A termination while the box waits ends the game, as it would without one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const SdlSubsystem video(SDL_INIT_VIDEO, "open the display");
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || !isDesktop(driver)) return;
        // It needs no window or renderer of ours, and answers once it is closed. Where it cannot be shown, the line on
        // stderr is all there is.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, sentence.c_str(), nullptr);
    } catch (const std::exception&) {
        // No display at all: the line on stderr is all there is.
    }
}

} // namespace dz
