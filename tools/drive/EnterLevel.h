#pragma once

#include "drive/Driver.h"

namespace dz::drive {

// "2-5". Anything else is a Failure.
LevelId parseLevel(std::string_view text);

// Gives the save what a player would have on reaching the level (the earlier levels completed, the tips seen, the
// grapple if one of them grants it) and shows it. A level that does not exist is a Failure.
void enterLevel(App& app, LevelId level);

} // namespace dz::drive
