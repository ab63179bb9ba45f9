#include "platform/sdl/Window.h"

#include "platform/display/Bitmap.h"
#include "platform/display/raster/Stretch.h"
#include "platform/sdl/GraphicsCard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace dz {
namespace {

constexpr double kFirstScale = 2;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGB888;
constexpr int kBytesPerPixel = sizeof(raster::Pixel);

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

Rect letterbox(Size content, Size area) {
    const double scale = std::min(area.width / content.width, area.height / content.height);
    const Size shown{content.width * scale, content.height * scale};
    return {(area.width - shown.width) / 2, (area.height - shown.height) / 2, shown.width, shown.height};
}

SDL_Rect letterboxInPixels(Size content, int width, int height) {
    const Size shown = letterbox(content, {static_cast<double>(width), static_cast<double>(height)}).size();
    return {(width - whole(shown.width)) / 2, (height - whole(shown.height)) / 2, whole(shown.width),
            whole(shown.height)};
}

void clearAround(SDL_Rect kept, SDL_Surface& surface) {
    const std::array<SDL_Rect, 4> bars{{{0, 0, surface.w, kept.y},
                                        {0, kept.y + kept.h, surface.w, surface.h},
                                        {0, 0, kept.x, surface.h},
                                        {kept.x + kept.w, 0, surface.w, surface.h}}};
    SDL_FillRects(&surface, bars.data(), static_cast<int>(bars.size()), 0);
}

// SDL's software renderer copies the frame, clears the window and then scales pixel by pixel, which takes several times
// as long as stretching the frame onto the same surface ourselves.
bool isSlowerThanSurface(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface && surface->format->format == kPixelFormat;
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
    if (!window_) failInSdl("open a window");
    // Without a graphics card, OpenGL rasterises in software at several times the CPU and memory of the window
    // surface, through which SDL would otherwise show the frame by OpenGL too. A render driver that the player names
    // is used, save SDL's software renderer: that one is set aside for the window surface, which shows the same frame
    // at a fraction of its cost, so that naming it draws as the game does by itself without a graphics card.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || drawsOnGraphicsCard(window_.get())) {
        // Making the renderer may make the window anew, so it is shown only afterwards.
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_) failInSdl("open a window");
        if (isSlowerThanSurface(renderer_.get(), window_.get())) renderer_.reset();
    } else {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_ShowWindow(window_.get());
}

void Window::present(const Bitmap& frame) {
    renderer_ ? presentThroughRenderer(frame) : presentOnSurface(frame);
}

void Window::presentThroughRenderer(const Bitmap& frame) {
    if (!texture_) {
        texture_.reset(
            SDL_CreateTexture(renderer_.get(), kPixelFormat, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height));
        if (!texture_) failInSdl("draw in the window");
    }
    SDL_UpdateTexture(texture_.get(), nullptr, frame.pixels.data(), frame.width * kBytesPerPixel);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect target = letterboxInPixels(content_, width, height);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
}

void Window::presentOnSurface(const Bitmap& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) failInSdl("draw in the window");
    const SDL_Rect target = letterboxInPixels(content_, surface->w, surface->h);
    clearAround(target, *surface);
    const std::ptrdiff_t stride = surface->pitch / kBytesPerPixel;
    raster::Pixel* corner = static_cast<raster::Pixel*>(surface->pixels) + target.y * stride + target.x;
    raster::stretch(frame, {corner, target.w, target.h, stride});
    SDL_UpdateWindowSurface(window_.get());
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
