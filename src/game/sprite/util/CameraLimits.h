#pragma once

#include "ostrel/CameraOptions.h"

namespace dz {

class Properties;
struct ScreenEdges;

// The limits that a camera object's "constraint..." properties name, in level units. A limit that lacks its number
// stays open; with all four open there are none.
//
// A plain number is a row or column, counted from 1. A vertical limit may also be "yPos_300", a level y. The top may be
// "dynamic" or "dynamic_20": one screen above the bottom limit, or above row 20. The whole of what follows "yPos_" or
// "dynamic_" is the number; a limit with anything else after it stays open, and the map's check refuses it.
std::optional<ostrel::Sides> cameraLimitsOf(const Properties& properties, const ScreenEdges& screen);

} // namespace dz
