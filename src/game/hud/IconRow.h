#pragma once

#include "platform/display/Group.h"
#include "platform/display/ImageFrame.h"

#include <string>
#include <vector>

namespace dz {

class App;
class Image;

// A row of slots that are each full or empty: hearts, or gears. They start empty.
class IconRow final : public Group {
public:
    // `frame` is a full slot among the interface sprites, and with "Empty" added an empty one.
    IconRow(Runtime& runtime, const App& app, const std::string& frame, int count, Vec2 firstCorner, double spacing);

    int count() const { return static_cast<int>(slots_.size()); }
    // Slots count from 0.
    void show(int slot, bool isFull, bool isShown = true);

private:
    ImageFrame full_;
    ImageFrame empty_;
    std::vector<Image*> slots_;
};

} // namespace dz
