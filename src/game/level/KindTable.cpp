#include "game/level/KindTable.h"

#include "game/Level.h"
#include "game/sprite/collectibles/Gear.h"
#include "game/sprite/collectibles/Heart.h"
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/collectibles/WaterDrop.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/util/CollisionBox.h"

#include <string_view>

namespace dz {
namespace {

struct Kind {
    std::string_view subType;
    void (*build)(Level& level, const ObjectRecord& object);
};

// Kinds that share a class pass what tells them apart: `make<Prop, PropKind::Desk>`.
template <class T, auto... Variant>
void make(Level& level, const ObjectRecord& object) {
    level.spawn<T>(object, Variant...);
}

void nothing(Level& /*level*/, const ObjectRecord& /*object*/) {}

constexpr Kind kKinds[] = {
    // The loader reads these three itself; the other two are kinds of old maps.
    {"levelSettings", nothing},
    {"camera", nothing},
    {"startPosition", nothing},
    {"hand", nothing},
    {"bgBomb", nothing},

    // Map logic and goals.

    // Pick-ups.
    {"gear", make<Gear>},
    {"heart", make<Heart>},
    {"waterDrop", make<WaterDrop>},
    {"scrapMetal", make<ScrapMetal>},

    // Things to ride, climb and stand on.

    // Hazards.

    // Breakables, contraptions and props.

    // Enemies.
    {"patrolBot", make<PatrolBot>},

    // Bosses.

    // Story actors.
};

} // namespace

void buildObject(Level& level, const ObjectRecord& object) {
    const std::string subType = object.properties.text("subType", "");
    for (const Kind& kind : kKinds) {
        if (kind.subType == subType) return kind.build(level, object);
    }
    level.spawn<CollisionBox>(object);
}

} // namespace dz
