#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace dz {

// Appends the nodes of the layer that listen for input at the point: front to back, each followed by its ancestors,
// none twice. A group lies under the point when one of its children does.
void collectListenersAt(Group& layer, Vec2 point, std::vector<Handle<Node>>& found);

} // namespace dz
