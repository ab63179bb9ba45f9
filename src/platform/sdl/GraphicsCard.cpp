#include "platform/sdl/GraphicsCard.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace dz {
namespace {

// OpenGL could say what draws for it, but only once its driver is loaded, and a software rasteriser's driver alone
// holds some 80 MiB and a tenth of a second of CPU, more than the whole game on the window surface. The X server says
// it beforehand: OpenGL reaches a graphics card only through an extension that hands its device to a client on the
// same machine (DRI3, DRI2, or the one of NVIDIA's own driver); an X server of its own (Xvfb, VNC), a virtual machine
// without 3D, or a display across the network have none that the game can use, and OpenGL there rasterises in
// software.
bool xServerLendsGraphicsCard(Display* display) {
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return true;
    const auto query = reinterpret_cast<decltype(&XQueryExtension)>(SDL_LoadFunction(xlib, "XQueryExtension"));
    const bool lends = !query || std::ranges::any_of(std::array{"DRI3", "DRI2", "NV-GLX"}, [&](const char* name) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        return query(display, name, &opcode, &event, &error) != 0;
    });
    SDL_UnloadObject(xlib);
    return lends;
}

bool isLocal(std::string_view displayName) {
    return displayName.starts_with(':') || displayName.starts_with("unix:") || displayName.starts_with('/');
}

// As Mesa reads its switches: set, and not a word for no.
bool isSwitchedOn(const char* value) {
    return value && std::ranges::none_of(std::array{"0", "n", "no", "f", "false"},
                                         [&](const char* no) { return SDL_strcasecmp(value, no) == 0; });
}

} // namespace

bool drawsOnGraphicsCard(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    // Elsewhere than on X, SDL's own choice stands.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    const char* displayName = SDL_getenv("DISPLAY");
    return !isSwitchedOn(SDL_getenv("LIBGL_ALWAYS_SOFTWARE")) && displayName && isLocal(displayName) &&
           xServerLendsGraphicsCard(info.info.x11.display);
}

} // namespace dz
