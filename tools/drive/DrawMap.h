#pragma once

#include "platform/display/Bitmap.h"

#include <string_view>

namespace dz {
class Runtime;
}

namespace dz::drive {

// All tile layers of a map among the resources, whole, one pixel to a level unit and on a transparent ground.
Bitmap drawMap(Runtime& runtime, std::string_view path);

} // namespace dz::drive
