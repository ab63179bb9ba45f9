#include "platform/sdl/Window.h"

#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace dz {
namespace {

constexpr double kFirstScale = 2;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

Rect letterbox(Size content, Size area) {
    const double scale = std::min(area.width / content.width, area.height / content.height);
    const Size shown{content.width * scale, content.height * scale};
    return {(area.width - shown.width) / 2, (area.height - shown.height) / 2, shown.width, shown.height};
}

// With no display, SDL falls back by itself on a driver that shows nothing, and the game would run unseen for ever.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw Failure("cannot open a window: there is no display");
    }
}

} // namespace

Window::Window(const char* title, Size content) : content_(content) {
    requireDisplay();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Keys are buttons here; an input method must not swallow them.
    SDL_StopTextInput();
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   whole(content.width * kFirstScale), whole(content.height * kFirstScale),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    // Making the renderer may make the window anew, so it is shown only afterwards.
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) failInSdl("open a window");
    SDL_ShowWindow(window_.get());
}

void Window::present(const Bitmap& frame) {
    if (!texture_) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         frame.width, frame.height));
        if (!texture_) failInSdl("draw in the window");
    }
    SDL_UpdateTexture(texture_.get(), nullptr, frame.pixels.data(), frame.width * int{sizeof(frame.pixels[0])});

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Rect shown = letterbox(content_, {static_cast<double>(width), static_cast<double>(height)});
    const SDL_Rect target{whole(shown.x), whole(shown.y), whole(shown.width), whole(shown.height)};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 Window::toContent(Vec2 windowPoint) const {
    const Rect shown = letterbox(content_, size());
    return (windowPoint - shown.topLeft()) * (content_.width / shown.width);
}

} // namespace dz
