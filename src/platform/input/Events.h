#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string_view>

namespace dz {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are in content coordinates. A listener sets `isHandled` to keep the event from the nodes behind.
struct TouchEvent {
    int id = 1;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;
    Node* target = nullptr;
    bool isHandled = false;
};

// A touch that ended close to where it began.
struct TapEvent {
    Vec2 position;
    Node* target = nullptr;
    bool isHandled = false;
};

// Keys are named by their place on a US keyboard.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Space, Enter, Tab, Semicolon, Apostrophe,
    LeftShift, RightShift, LeftControl, RightControl, Back,
};
// clang-format on

// "a", "0", "left", "space", "leftShift", "back" ...
std::string_view nameOf(Key key);
std::optional<Key> keyNamed(std::string_view name);

enum class KeyPhase { Down, Up };

// Every listener hears a key; `isHandled` only suppresses the default, which for Back is leaving the application.
struct KeyEvent {
    Key key = Key::Back;
    KeyPhase phase = KeyPhase::Down;
    bool isHandled = false;
};

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

} // namespace dz
