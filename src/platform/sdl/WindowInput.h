#pragma once

#include "platform/input/Events.h"

#include <SDL.h>

#include <map>

namespace dz {

class Input;
class Window;

// Turns the window's keys, mouse and fingers into the runtime's input. The mouse is one more finger.
class WindowInput {
public:
    WindowInput(const Window& window, Input& input) : window_(window), input_(input) {}

    void translate(const SDL_Event& event);
    // For when the window will not hear how the touches end.
    void cancelTouches();

private:
    struct Touch {
        int id = 0;
        Vec2 position;
    };
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void onKey(const SDL_KeyboardEvent& event);
    void onMouse(TouchPhase phase, int x, int y);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void onPointer(Pointer pointer, TouchPhase phase, Vec2 windowPoint);

    const Window& window_;
    Input& input_;
    std::map<Pointer, Touch> touches_;
    int lastTouchId_ = 0;
};

} // namespace dz
