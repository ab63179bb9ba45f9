/*
 * Follows its path until the hero is in reach, then runs through one alarm: flight, stop, wait,
 * call and getaway. The flight is counted in updates and the wait by guardCall_, both driven from
 * spriteUpdate. Nothing clears isAlarmed_, so the alarm is raised at most once.
 */
#include "game/sprite/enemies/AlarmBot.h"

#include "game/Level.h"
#include "game/sprite/enemies/GuardBot.h"
#include "game/sprite/enemies/types/PathEnemy.h"

namespace dz {
namespace {

constexpr Size kSize{36, 36};
constexpr Rect kBox{12, 7, 13, 24};
constexpr Vec2 kAlarmReach{96, 72};
constexpr int kFleeingFrames = 24;
constexpr double kCallTime = 400;
constexpr Vec2 kGetaway{2, -3};

Sequences lightSequences(const Atlas& atlas) {
    return {{"inactive", atlas.frames("AlarmBotInactive", 1, 3), 400},
            {"active",
             atlas.frames({"AlarmBotActivated01", "AlarmBotActivated02", "AlarmBot03Activated", "AlarmBot04Activated",
                           "AlarmBot05Activated", "AlarmBot06Activated"}),
             300}};
}

} // namespace

AlarmBot::AlarmBot(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    const Atlas& sheet = atlas(AtlasId::EnemiesTwoSheet);
    Group& group = showGroup({.size = kSize});
    allowOutsideMap();
    useAnimation(group.add<AnimatedImage>(lightSequences(sheet)));
    propeller_ = &group.add<AnimatedImage>(Sequences{{"propeller", sheet.frames("AlarmBotPropeller", 1, 4), 300}});
    propeller_->play();
    setBoundingBox(kBox);
    if (const auto name = properties.text("guard")) {
        // Keeps its own copy of the record for the later call. With no name, or no object found
        // under it, guard_ stays empty and the alarm brings nobody.
        if (const ObjectRecord* guard = level.builtObjectNamed(*name)) guard_ = *guard;
    }
    moveBy<PathEnemy>();
    play("inactive");
}

void AlarmBot::spriteUpdate() {
    guardCall_.update();
    if (!isAlarmed_ && isHeroWithin(kAlarmReach)) alarmSequence();
    // This counts the update that raised the alarm too. The counter runs on past 24 and equals it
    // once, so the stop and the call below aren't repeated.
    if (!isAlarmed_ || ++framesAlarmed_ != kFleeingFrames) return;
    vx = vy = 0;
    guardCall_.start(kCallTime, [this] {
        spawnGuard();
        vx = kGetaway.x;
        vy = kGetaway.y;
    });
}

void AlarmBot::alarmSequence() {
    isAlarmed_ = true;
    play("active");
    playSound(Sound::Alarm);
    // Exactly 1 becomes -1 and any other speed becomes 1, so a bot that was moving straight up or
    // down also gets a sideways course.
    vx = vx == 1 ? -1 : 1;
    vy = 0;
}

// The guard that the level built from the same object stays hidden for good.
void AlarmBot::spawnGuard() {
    if (guard_) level.spawn<GuardBot>(*guard_).onTeleport();
}

} // namespace dz
