/*
 * Hides or reveals the screen with black shapes that either fade or slide. The kind picks a row of
 * kDesigns, from which the constructor makes the shapes in their starting state and notes in
 * moves_ where each has to go. Nothing moves until start, which sets off the tweens together and
 * times the callback to follow them. The shapes belong to group_, and moves_ only points at them.
 */
#include "transitions/Transition.h"

#include "app/App.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "util/EnumNames.h"

namespace dz {
namespace {

enum class Cover { Sides, TopAndBottom, AllFour, Fade };
enum class Direction { Covering, Uncovering };

struct Design {
    Cover cover;
    Direction direction;
    double time;
    double linger; // between the end of the movement and the callback
    std::string_view logName;
};

// In the order of TransitionKind.
constexpr Design kDesigns[] = {
    {Cover::Sides, Direction::Covering, 350, 25, "BlackSquareFade"},
    {Cover::TopAndBottom, Direction::Covering, 700, 25, "BlackSquareFade"},
    {Cover::AllFour, Direction::Covering, 700, 25, "BlackSquareFade"},
    {Cover::Fade, Direction::Covering, 500, 0, "BlackFade"},
    {Cover::Fade, Direction::Uncovering, 350, 25, "BlackUnfade"},
    {Cover::AllFour, Direction::Uncovering, 700, 25, "BlackSquareUnfade"},
    {Cover::Sides, Direction::Uncovering, 350, 25, "BlackSquareUnfade"},
};

struct Panel {
    Rect closed;
    Vec2 away; // from there to just off screen
};

// Each panel is a unit too large, so that no seam shows where two meet.
std::vector<Panel> panelsOf(Cover cover, const ScreenEdges& edges) {
    // On a screen of 480 x 320 from 0, 0 a half is 241 x 161. The left panel covers x 0 to 241 and
    // the right one 239 to 480, so they overlap by two units. Moved by -241, the left one ends
    // exactly at the edge.
    const Size half{edges.width / 2 + 1, edges.height / 2 + 1};
    const Size full{edges.width + 1, edges.height + 1};
    std::vector<Panel> panels;
    if (cover == Cover::Sides || cover == Cover::AllFour) {
        panels.push_back({{edges.leftX, edges.topY, half.width, full.height}, {-half.width, 0}});
        panels.push_back({{edges.rightX - half.width, edges.topY, half.width, full.height}, {half.width, 0}});
    }
    if (cover == Cover::TopAndBottom || cover == Cover::AllFour) {
        panels.push_back({{edges.leftX, edges.topY, full.width, half.height}, {0, -half.height}});
        panels.push_back({{edges.leftX, edges.bottomY - half.height, full.width, half.height}, {0, half.height}});
    }
    // Empty for Fade, which leaves the constructor's loop over the panels with nothing to do.
    return panels;
}

} // namespace

Transition::Transition(App& app, TransitionKind kind, Callback onComplete, std::optional<double> time)
    : Mortal(app.runtime()), kind_(kind), onComplete_(std::move(onComplete)),
      time_(time.value_or(rowOf(kDesigns, kind).time)), group_(runtime().stage().add<Group>()) {
    const Design& design = rowOf(kDesigns, kind);
    const bool isCovering = design.direction == Direction::Covering;
    runtime().log.print("{}: new", design.logName);

    if (design.cover == Cover::Fade) {
        Node& black = group_->add<RectShape>(app.edges().center(), app.edges().size(), kBlack);
        black.setAlpha(isCovering ? 0 : 1);
        moves_.push_back({&black, {.time = time_, .alpha = isCovering ? 1 : 0}});
    }
    for (const Panel& panel : panelsOf(design.cover, app.edges())) {
        Vec2 from = panel.closed.topLeft();
        Vec2 to = from + panel.away;
        // Uncovering runs from closed to away. Covering is the same path backwards, so the left
        // panel of that example goes from x -241 to 0.
        if (isCovering) std::swap(from, to);
        Node& black = group_->add<RectShape>(from, panel.closed.size(), kBlack);
        black.setAnchor(0, 0);
        moves_.push_back({&black, {.time = time_, .x = to.x, .y = to.y}});
    }
}

void Transition::start() {
    // Once onDestroy has destroyed the group, the pointers in moves_ lead nowhere, so they must
    // not be followed.
    if (!group_) return;
    const Design& design = rowOf(kDesigns, kind_);
    runtime().log.print("{}: start", kind_ == TransitionKind::UnfadeBlack ? "BlackUnFade" : design.logName);
    for (const Move& move : moves_)
        tween(*move.shape, move.to);
    // The linger is added to a caller's own time as well: the sides take 350 + 25 = 375 ms by
    // default, and 225 with a time of 200.
    if (onComplete_) after(time_ + design.linger, onComplete_);
}

void Transition::onDestroy() {
    runtime().log.print("{}: destroy", rowOf(kDesigns, kind_).logName);
    group_.destroy();
}

} // namespace dz
