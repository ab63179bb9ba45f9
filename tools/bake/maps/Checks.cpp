#include "maps/LevelPlan.h"

namespace dz::bake {
namespace {

constexpr double kFinishLineHeight = 216;
constexpr double kVictoryWalk = 100;
constexpr double kTrainGroundY = 792;
// Under a lower map the backdrop would show.
constexpr int kRowsOnScreen = 15;

std::vector<const MapObject*> allOf(const LevelPlan& plan, std::string_view subType) {
    std::vector<const MapObject*> found;
    for (const MapObject& object : plan.objects) {
        if (object.is(subType)) found.push_back(&object);
    }
    return found;
}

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

Cell centreCell(const MapObject& object) {
    return cellAt(object.box.x + object.box.width / 2, object.box.y + object.box.height / 2);
}

void checkEssentials(const LevelPlan& plan) {
    if (const int rows = plan.plots.bounds().height; rows < kRowsOnScreen)
        plan.start.fail(fmt::format("a level needs {} rows to fill the screen, and this has {}", kRowsOnScreen, rows));

    const MapObject& hero = theOnly(plan, "player");
    if (hero.name != "player" || hero.layer != Layer::Player)
        hero.fail("the hero keeps the name and the layer \"player\"");

    const MapObject& camera = theOnly(plan, "camera");
    if (camera.property("constraintBottom").empty()) camera.fail("it needs a lower limit");

    const MapObject& settings = theOnly(plan, "levelSettings");
    if (settings.property("deathLine").empty() && allOf(plan, "deathRectangle").empty()) {
        settings.fail("a level needs a deathLine or a deathRectangle");
    }
}

void checkFinishLine(const LevelPlan& plan, const MapObject& finish) {
    const Box& box = finish.box;
    if (box.width != kTileSize || box.height != kFinishLineHeight) finish.fail("it must be 1x9");
    const double direction = finish.property("directionX") == "-1" ? -1 : 1;
    const double centre = box.x + box.width / 2;
    for (double walked = 0; walked <= kVictoryWalk; ++walked) {
        const Cell floor = cellAt(centre + direction * walked, box.bottom());
        if (!plan.plots.bounds().contains(floor) || !plan.plots(floor).isWall || !plan.plots(floor + kUp).isOpen() ||
            !plan.plots(floor + kUp + kUp).isOpen()) {
            finish.fail("it needs 100 pixels of clear floor beyond it");
        }
    }
    const auto tubes = allOf(plan, "tube");
    if (std::none_of(tubes.begin(), tubes.end(), [&](const MapObject* tube) {
            return (tube->box.x + tube->box.width / 2 - centre) * direction > kVictoryWalk;
        })) {
        finish.fail("it needs a tube beyond its clear floor");
    }
}

// What the objects of the map offer for others to name, as the game gathers it.
kinds::Offers offersOf(const LevelPlan& plan) {
    kinds::Offers offers;
    for (const MapObject& object : plan.objects) {
        offers.add(object.kind == nullptr ? "" : object.kind->name, object.name,
                   [&](std::string_view key) -> std::optional<std::string> {
                       const auto found = object.properties.find(std::string(key));
                       if (found == object.properties.end()) return {};
                       return found->second;
                   });
    }
    return offers;
}

void checkNamesInProperties(const LevelPlan& plan, const kinds::Offers& offers, const MapObject& object) {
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
    for (const Cell cell : Box{box.x + box.width / 4, box.y, box.width / 2, box.height}.coveredCells().cells()) {
        if (isWall(cell))
            hero.failInPlace(fmt::format("he stands in the ground at {},{}; {}", cell.x, cell.y, kRemedy));
    }
    const Cell feet = cellAt(box.x + box.width / 2, box.bottom() - 1);
    if (isWall(feet + kLeft) && isWall(feet + kRight))
        hero.failInPlace(fmt::format("he stands inside a row of ground, at {},{}; {}", feet.x, feet.y, kRemedy));
}

void checkObject(const LevelPlan& plan, const kinds::Offers& offers, const MapObject& object) {
    checkNamesInProperties(plan, offers, object);
    if (object.is("finishLine")) checkFinishLine(plan, object);
    if (object.is("trainGround") && object.box.y != kTrainGroundY)
        object.fail("the backdrop's ground is at y 792, row 33");
    if (object.kind->anchor == Anchor::Track && !plan.plots(centreCell(object)).track)
        object.fail("it is not on a track");
    if (object.is("player")) checkHeroRoom(plan, object);
    if ((object.is("player") || object.is("startPosition") || object.is("gear")) &&
        plan.plots(centreCell(object)).isWall) {
        object.fail("it is inside a wall");
    }
}

void checkGears(const LevelPlan& plan) {
    std::set<std::string> ids;
    for (const MapObject* gear : allOf(plan, "gear")) {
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
        if (object.kind != nullptr) checkObject(plan, offers, object);
    }
}

void checkExits(const LevelPlan& plan,
                const std::function<std::set<std::string>(const MapObject& exit)>& arrivalsBeyond) {
    for (const MapObject* exit : allOf(plan, "sceneExit")) {
        const std::string wanted = exit->property("startPositionName");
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
