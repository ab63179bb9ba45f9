#pragma once

#include "platform/core/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace dz {

struct Bitmap;

// A resizable window that shows the content as large as it fits, centred between black bars.
class Window {
public:
    Window(const char* title, Size content);

    void present(const Bitmap& frame);

    Size size() const;
    Vec2 toContent(Vec2 windowPoint) const;

private:
    void presentThroughRenderer(const Bitmap& frame);
    void presentOnSurface(const Bitmap& frame);

    SdlSubsystem video_{SDL_INIT_VIDEO, "open a window"};
    Size content_;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer_; // null where the window surface is cheaper
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture_;
};

} // namespace dz
