#pragma once

#include "levelSelect/Routing.h"

#include <string_view>

namespace dz {

class App;
struct CompletionSummary;

// What the player's progress makes of the world map.

enum class NodeKind { Plain, Boss, Train };

// What breaks in on a player who has just arrived.
enum class Interruption { None, FirstHeartTip, SecondHeartTip, RatingPrompt };

bool hasGearsFor(const App& app, Stop stop);
// The frame of the node's icon.
std::string_view iconOf(const App& app, Stop stop, NodeKind kind);
// Whether the level that was just completed has opened this one.
bool hasJustOpened(const App& app, Stop stop, const CompletionSummary& result);
// Until the first boss is beaten, only the first world has nodes.
bool isOnMap(const App& app, Stop stop);
// The last column that the camera may show.
int lastVisibleColumn(const App& app);
Interruption interruptionDue(const App& app);

} // namespace dz
