#pragma once

#include "levelSelect/Routing.h"
#include "platform/display/Group.h"
#include "ui/LabelPlace.h"

namespace dz {

class App;

// The plate at the top of the world map: the selected level's name, with its gears and best time or else the gears
// that it takes to unlock it. Beside it stands the count of all gears found.
class InfoBox final : public Group {
public:
    InfoBox(Runtime& runtime, App& app);
    static LabelPlaces labelPlaces(const App& app);

    void show(Stop stop);

private:
    void addGearTotal();
    void addTitle(Stop stop);
    void addGearRow(Stop stop);
    void addBestTime(Stop stop);
    void addLockRequirement(Stop stop);

    App& app_;
    // Its origin is the middle of the screen's top edge.
    Group& details_;
};

} // namespace dz
