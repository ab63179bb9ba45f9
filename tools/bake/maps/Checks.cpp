/*
 * Refuses a planned level that breaks the rules of play, by failing at the source line to blame.
 * checkPlayable asks first for the objects that a level must have, then for distinct gear ids, and
 * then tests each object that has a kind against names, ground and track. checkExits stands apart
 * because it needs the start positions of other maps, which its caller supplies. Nothing here
 * changes the plan, and the first fault ends the checks, so their order decides which message is
 * seen.
 */
#include "kinds/Placement.h"
#include "maps/LevelPlan.h"

namespace dz::bake {
namespace {

constexpr double kFinishLineHeight = 216;
constexpr double kTrainGroundY = 792;

std::vector<const MapObject*> allOf(const LevelPlan& plan, std::string_view subType) {
    std::vector<const MapObject*> found;
    for (const MapObject& object : plan.objects) {
        if (object.is(subType)) found.push_back(&object);
    }
    return found;
}

// With none there is no object to blame, so the start of the plan is blamed; with several, the
// second one is. The result refers to an object inside the plan.
const MapObject& theOnly(const LevelPlan& plan, std::string_view subType) {
    const auto found = allOf(plan, subType);
    if (found.empty()) plan.start.fail(fmt::format("a level needs a {}", subType));
    if (found.size() > 1) found[1]->fail("a level has only one");
    return *found[0];
}

Cell cellAt(double x, double y) {
    const CellRect covered = Box{x, y}.coveredCells();
    return {covered.x, covered.y};
}

Rect rectOf(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

// The cells of the plan, as the rules that the game shares ask for them.
kinds::Ground groundOf(const LevelPlan& plan) {
    // The closures hold the plan by reference, so the Ground must not outlive it.
    const auto plot = [&plan](Vec2 point) -> const Plot* {
        const Cell cell = cellAt(point.x, point.y);
        // Reading a plot outside the map would give the nearest border cell, so the bounds are
        // asked first. A point outside is thus open, no wall and without track.
        return plan.plots.bounds().contains(cell) ? &plan.plots(cell) : nullptr;
    };
    return {.isWall = [plot](Vec2 point) { return plot(point) != nullptr && plot(point)->isWall; },
            .isOpen = [plot](Vec2 point) { return plot(point) == nullptr || plot(point)->isOpen(); },
            .hasTrack = [plot](Vec2 point) { return plot(point) != nullptr && plot(point)->track.has_value(); }};
}

void checkEssentials(const LevelPlan& plan) {
    if (const auto fault = kinds::heightFault(plan.plots.bounds().height)) plan.start.fail(*fault);

    const MapObject& hero = theOnly(plan, "player");
    if (hero.name != "player" || hero.layer != Layer::Player)
        hero.fail("the hero keeps the name and the layer \"player\"");

    const MapObject& camera = theOnly(plan, "camera");
    if (camera.property("constraintBottom").empty()) camera.fail("it needs a lower limit");

    const MapObject& settings = theOnly(plan, "levelSettings");
    // An absent property reads as empty, so a missing deathLine and an empty one both call for a
    // deathRectangle.
    if (settings.property("deathLine").empty() && allOf(plan, "deathRectangle").empty()) {
        settings.fail("a level needs a deathLine or a deathRectangle");
    }
}

void checkFinishLine(const LevelPlan& plan, const MapObject& finish) {
    const Box& box = finish.box;
    // The height of 216 pixels is 9 cells of 24.
    if (box.width != kTileSize || box.height != kFinishLineHeight) finish.fail("it must be 1x9");
    std::vector<Rect> tubes;
    for (const MapObject* tube : allOf(plan, "tube"))
        tubes.push_back(rectOf(tube->box));
    // Any direction other than "-1" counts as 1, a missing one included.
    if (const auto fault =
            kinds::finishLineFault(rectOf(box), finish.property("directionX") == "-1" ? -1 : 1, tubes, groundOf(plan)))
        finish.fail(*fault);
}

// What the objects of the map offer for others to name, as the game gathers it.
kinds::Offers offersOf(const LevelPlan& plan) {
    kinds::Offers offers;
    for (const MapObject& object : plan.objects) {
        offers.add(object.kind == nullptr ? "" : object.kind->name, object.name,
                   [&](std::string_view key) -> std::optional<std::string> {
                       // A missing property gives no value at all, which keeps it apart from one
                       // that is given but empty.
                       const auto found = object.properties.find(std::string(key));
                       if (found == object.properties.end()) return {};
                       return found->second;
                   });
    }
    return offers;
}

void checkNamesInProperties(const LevelPlan& plan, const kinds::Offers& offers, const MapObject& object) {
    // These rules take in those of the scripts that the object starts, so names in a script's
    // properties are checked too. The object must have a kind.
    const PropertyRules rules = plan.kinds.rulesFor(object.line, *object.kind, object.properties);
    for (const auto& [key, value] : object.properties) {
        const auto rule = rules.find(key);
        if (rule == rules.end()) continue;
        if (const auto problem = offers.missing(rule->second, object.kind->name, value))
            object.fail(fmt::format("{}: {}", key, *problem));
    }
}

// The hero's body fills his cell and the one above. A P written into the row of the ground stands him in a hole of it,
// with ground on both sides.
void checkHeroRoom(const LevelPlan& plan, const MapObject& hero) {
    constexpr std::string_view kRemedy = "write P in the row above the floor he is to stand on";
    const auto isWall = [&](Cell cell) { return plan.plots.bounds().contains(cell) && plan.plots(cell).isWall; };
    const Box& box = hero.box;
    // Only the middle half of his width is tested, so ground that just his sides overlap passes
    // here: a box 40 wide at x 100 is tested from 110 to 130.
    for (const Cell cell : Box{box.x + box.width / 4, box.y, box.width / 2, box.height}.coveredCells().cells()) {
        if (isWall(cell))
            hero.failInPlace(fmt::format("he stands in the ground at {},{}; {}", cell.x, cell.y, kRemedy));
    }
    // The bottom edge already belongs to the row below, so one pixel is taken off: feet that end
    // at y 240 are in row 9, not row 10.
    const Cell feet = cellAt(box.x + box.width / 2, box.bottom() - 1);
    // A cell outside the map is no wall, so a hero in the first or last column passes this test.
    if (isWall(feet + kLeft) && isWall(feet + kRight))
        hero.failInPlace(fmt::format("he stands inside a row of ground, at {},{}; {}", feet.x, feet.y, kRemedy));
}

void checkObject(const LevelPlan& plan, const kinds::Offers& offers, const MapObject& object) {
    checkNamesInProperties(plan, offers, object);
    if (object.is("finishLine")) checkFinishLine(plan, object);
    if (object.is("trainGround") && object.box.y != kTrainGroundY)
        object.fail("the backdrop's ground is at y 792, row 33");
    const kinds::Ground ground = groundOf(plan);
    if (object.kind->anchor == Anchor::Track) {
        if (const auto fault = kinds::trackFault(rectOf(object.box), ground)) object.fail(*fault);
    }
    // This goes before the general wall test, since its message tells where to write the P and the
    // first fault ends the check.
    if (object.is("player")) checkHeroRoom(plan, object);
    if (object.is("player") || object.is("startPosition") || object.is("gear")) {
        if (const auto fault = kinds::wallFault(rectOf(object.box), ground)) object.fail(*fault);
    }
}

void checkGears(const LevelPlan& plan) {
    std::set<std::string> ids;
    for (const MapObject* gear : allOf(plan, "gear")) {
        // Gears without an id all read as having an empty one, so two of them clash as well.
        if (!ids.insert(gear->property("id")).second) gear->fail("another gear has its id");
    }
}

} // namespace

void checkPlayable(const LevelPlan& plan) {
    // A map with nothing but tiles, like the world map, is not a level.
    if (std::all_of(plan.objects.begin(), plan.objects.end(),
                    [](const auto& object) { return object.kind == nullptr; }))
        return;
    checkEssentials(plan);
    checkGears(plan);
    const kinds::Offers offers = offersOf(plan);
    for (const MapObject& object : plan.objects) {
        // Walls have no kind, and checkObject reads the kind without asking.
        if (object.kind != nullptr) checkObject(plan, offers, object);
    }
}

void checkExits(const LevelPlan& plan,
                const std::function<std::set<std::string>(const MapObject& exit)>& arrivalsBeyond) {
    for (const MapObject* exit : allOf(plan, "sceneExit")) {
        const std::string wanted = exit->property("startPositionName");
        // The caller's function is asked once for each exit. An empty set means that the map
        // beyond offers no start position, and then no name is suggested.
        const std::set<std::string> arrivals = arrivalsBeyond(*exit);
        if (!arrivals.contains(wanted)) {
            const std::string nearest =
                kinds::nearestName(wanted, std::vector<std::string>(arrivals.begin(), arrivals.end()));
            exit->fail(fmt::format("the map it leads to has no startPosition \"{}\"; {}", wanted,
                                   arrivals.empty() ? "it has none" : fmt::format("write {}", nearest)));
        }
    }
}

} // namespace dz::bake
