#pragma once

#include "kinds/Declarations.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/Properties.h"

#include <string>
#include <string_view>

namespace dz::ostrel {
struct MapRecord;
}

namespace dz {

// Holds a map as it is read to what the game draws: tiles of its own size, and the properties of the map, its
// tilesets, its layers and their tiles to their declarations, those of a level's maps or, when `isChart`, of the world
// map. A slip is a Failure of one line that names the part, the property, what is wrong and what to write. A switch
// comes out as the text "true" or not at all, so that every reader of it agrees. Where `asks` is given, the properties
// are watched there.
void checkMapParts(ostrel::MapRecord& map, bool isChart, AskLedger* asks);

// The name under which the ledger watches that part, "holds level layer" and the like.
std::string watchedPart(kinds::MapPart part, bool isChart);

// Holds the properties of one part to its declaration, as `checkMapParts` does, naming `place` in a slip; a property
// named `skipped` is the program's own.
void checkPart(Properties& properties, kinds::MapPart part, bool isChart, FunctionRef<std::string()> place,
               AskLedger* asks, std::string_view skipped = {});

} // namespace dz
