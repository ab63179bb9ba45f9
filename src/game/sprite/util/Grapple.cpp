/*
 * Looks once for the anchor that a grapple zone overlaps and keeps a copy of its place, name and
 * angle limits.
 */
#include "game/sprite/util/Grapple.h"

#include "game/Level.h"
#include "platform/Runtime.h"

namespace dz {

GrappleTrigger::GrappleTrigger(Level& level, const ObjectRecord& object) : Sprite(level, "grappleTrigger", object) {
    isNonSolidCollidable = true;
    showNothing({.size = {object.width, object.height}});
}

void GrappleTrigger::update() {
    // Switched off before the search, so a zone that finds nothing does not search and report
    // again in every frame.
    switchOff(Hook::Update);
    const std::optional<std::string> wanted = properties.text("anchorName");
    const Level::Found found = level.query(box(), [&](Sprite& other) {
        return other.as<GrappleAnchor>() != nullptr && (!wanted || other.name == *wanted);
    });
    if (found.empty()) return report("overlaps no grappleAnchor to swing from; move it over one");

    const Sprite& hook = *found[0];
    // The cable hangs one unit below the anchor's lower edge.
    anchor = Anchor{.levelPos = {hook.levelPosX(), hook.levelRect().bottom() + 1},
                    .name = hook.name,
                    .minAngle = hook.properties.number("minAngle"),
                    .maxAngle = hook.properties.number("maxAngle")};
    runtime().log.print("GrappleTrigger: found anchor positions! {}", anchor->levelPos.x);
}

} // namespace dz
