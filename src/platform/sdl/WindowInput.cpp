/*
 * Turns SDL events into keys and into touches placed in the content's coordinates. Key events go
 * from translate to onKey, while the left mouse button, mouse motion and fingers meet in
 * onPointer. The touches_ map links the calls: a pointer enters it when it begins and leaves when
 * it ends or cancelTouches runs, and one that is not in it posts nothing.
 */
#include "platform/sdl/WindowInput.h"

#include "platform/input/Input.h"
#include "platform/sdl/Window.h"

namespace dz {
namespace {

// Relies on Key keeping its letters, and Digit1 to Digit9, in unbroken order: SDL_SCANCODE_C lies
// 2 past SDL_SCANCODE_A, so it becomes the Key 2 past Key::A.
Key keyAfter(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

// A scancode names a place on the keyboard, not the letter printed there, so keys keep their
// places under other layouts. SDL puts 0 after 9, so it falls outside the digit range.
std::optional<Key> keyAt(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return keyAfter(Key::A, place - SDL_SCANCODE_A);
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return keyAfter(Key::Digit1, place - SDL_SCANCODE_1);
    switch (place) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return Key::Apostrophe;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    default: return std::nullopt;
    }
}

} // namespace

void WindowInput::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_RIGHT)
            input_.postKey(Key::Back, event.button.state == SDL_PRESSED ? KeyPhase::Down : KeyPhase::Up);
        if (event.button.button != SDL_BUTTON_LEFT) break;
        onMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                event.button.y);
        break;
    case SDL_MOUSEMOTION: onMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
    default: break;
    }
}

// No event supplies a position here, so the last one stored is sent. Later moves and releases of
// these pointers are dropped until they begin again.
void WindowInput::cancelTouches() {
    for (const auto& [pointer, touch] : touches_)
        input_.postTouch(touch.id, TouchPhase::Cancelled, touch.position);
    touches_.clear();
}

void WindowInput::onKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyAt(event.keysym.scancode);
    if (key && !event.repeat) input_.postKey(*key, event.state == SDL_PRESSED ? KeyPhase::Down : KeyPhase::Up);
}

void WindowInput::onMouse(TouchPhase phase, int x, int y) {
    onPointer({SDL_MOUSE_TOUCHID, 0}, phase, {static_cast<double>(x), static_cast<double>(y)});
}

void WindowInput::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Size size = window_.size();
    // SDL gives finger positions as fractions of the window: 0.5 across a window 640 wide is 320,
    // the unit mouse positions already use.
    onPointer({event.touchId, event.fingerId}, phase, {event.x * size.width, event.y * size.height});
}

void WindowInput::onPointer(Pointer pointer, TouchPhase phase, Vec2 windowPoint) {
    // A pointer that is already down keeps its touch and id, yet lastTouchId_ still goes up, so
    // ids may skip numbers.
    if (phase == TouchPhase::Began) touches_.try_emplace(pointer, Touch{++lastTouchId_});
    const auto found = touches_.find(pointer);
    // A mouse moving with no button held ends here.
    if (found == touches_.end()) return;
    Touch& touch = found->second;
    touch.position = window_.toContent(windowPoint);
    input_.postTouch(touch.id, phase, touch.position);
    // Erased last, because `touch` refers into the map.
    if (phase == TouchPhase::Ended) touches_.erase(found);
}

} // namespace dz
