#include "monkey/Monkey.h"

#include "app/App.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/services/Services.h"

namespace dz::monkey {
namespace {

constexpr Key kPlayKeys[] = {Key::A,          Key::D,          Key::D,         Key::W,    Key::S,
                             Key::Apostrophe, Key::Apostrophe, Key::Semicolon, Key::Enter};

void collectHitAreas(Node& node, std::vector<Rect>& areas) {
    if (Group* group = node.asGroup()) {
        for (std::size_t i = 0; group->isVisible && i < group->childCount(); ++i)
            collectHitAreas(group->child(i), areas);
    } else if (node.isHitTestable) {
        areas.push_back(node.contentBounds());
    }
}

} // namespace

Monkey::Monkey(drive::Driver& driver, Random& random)
    : driver_(driver), random_(random), restlessness_(0.003 + 0.03 * random.fraction() * random.fraction()) {}

void Monkey::act() {
    Runtime& runtime = driver_.runtime();
    if (const Alert* alert = runtime.services().alert(); alert != nullptr && chance(0.1)) {
        const int button = random_.between(0, static_cast<int>(alert->buttons.size()));
        runtime.services().closeAlert(button == 0 ? std::nullopt : std::optional(button));
    }
    if (chance(0.3)) flip(kPlayKeys[random_.between(0, std::size(kPlayKeys) - 1)]);
    if (chance(held_.contains(Key::Back) ? 0.5 : restlessness_)) flip(Key::Back);
    if (chance(restlessness_ / 3)) {
        runtime.system.emit(SystemEvent::ApplicationSuspend);
        runtime.system.emit(SystemEvent::ApplicationResume);
    }
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        move(static_cast<int>(i) + 1, fingers_[i]);
}

void Monkey::flip(Key key) {
    const bool goesDown = held_.insert(key).second;
    if (!goesDown) held_.erase(key);
    driver_.key(key, goesDown ? KeyPhase::Down : KeyPhase::Up);
}

void Monkey::move(int id, Finger& finger) {
    if (!finger.position) {
        if (!chance(0.06)) return;
        finger = {placeToTouch(), chance(0.7) ? random_.between(0, 2) : random_.between(3, 40)};
        driver_.touch(id, TouchPhase::Began, *finger.position);
    }
    if (finger.framesLeft-- == 0) {
        driver_.touch(id, chance(0.97) ? TouchPhase::Ended : TouchPhase::Cancelled, *finger.position);
        finger.position.reset();
    } else if (finger.framesLeft > 2 && chance(0.5)) {
        *finger.position = *finger.position + Vec2{random_.fraction() - 0.5, random_.fraction() - 0.5} * 40;
        driver_.touch(id, TouchPhase::Moved, *finger.position);
    }
}

// Half the time on something that listens, or small buttons would seldom be pressed.
Vec2 Monkey::placeToTouch() {
    Display& display = driver_.runtime().display();
    std::vector<Rect> areas;
    for (Group* layer : {&display.sceneLayer(), &display.overlayLayer(), &display.stage()})
        collectHitAreas(*layer, areas);
    const bool aims = !areas.empty() && chance(0.5);
    const Rect area =
        aims ? areas[random_.between(0, static_cast<int>(areas.size()) - 1)] : driver_.app().edges().rect();
    return {area.x + area.width * random_.fraction(), area.y + area.height * random_.fraction()};
}

} // namespace dz::monkey
