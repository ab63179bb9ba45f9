#include "platform/services/dialogs/Dialog.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/input/Input.h"

#include <cmath>

namespace dz {

Dialog::Dialog(Runtime& runtime, double dimming) : Group(runtime) {
    const Size screen = runtime.display().screen().content;
    setPosition({std::floor(screen.width / 2), std::floor(screen.height / 2)});
    auto& veil = add<RectShape>(Vec2{}, Size{screen.width + 2, screen.height + 2}, Color{0.04, 0.03, 0.08, dimming});
    veil.touched().connect(scope(), [this](TouchEvent& event) {
        event.isHandled = true;
        onTouch(event);
    });
    runtime.input().capture(scope(), [this](const KeyEvent& event) { onKey(event); });
}

} // namespace dz
