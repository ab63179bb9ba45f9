/*
 * Builds the table of named animations that BodyguardBoss plays, mostly one per side with the
 * side's name as a suffix. The names have to match those in its chooseSequence and spriteListener.
 * The ends of rainDance, wallShoot and preSlam move the fight on, so these play once and their
 * durations also set its timing.
 */
#include "game/sprite/enemies/bosses/BodyguardSequences.h"

#include "game/sprite/Sprite.h"

namespace dz {
namespace {

using Frames = std::vector<ImageFrame>;

constexpr std::size_t kStillFramesOfDance = 5;

Frames punchFrames(const Atlas& npc, const std::string& side) {
    Frames frames = npc.frames("GuardPunching" + side, 1, 6);
    // The extra walking frame makes seven in all, and the boss's kPunchImpactFrame counts within
    // this longer list.
    frames.insert(frames.begin(), npc.frame("GuardWalking" + side + "01"));
    return frames;
}

// A pause, then a punch to either side.
Frames danceFrames(const Atlas& npc) {
    const ImageFrame& front = npc.frame("GuardFront");
    // 21 frames in total: 5 still ones, then 7 of punch and 1 of rest for each side.
    Frames frames(kStillFramesOfDance, front);
    for (const Side& side : bothSides()) {
        const Frames punch = punchFrames(npc, side.name);
        frames.insert(frames.end(), punch.begin(), punch.end());
        frames.push_back(front);
    }
    return frames;
}

} // namespace

Sequences bodyguardBossSequences(const Atlas& npc, const Atlas& boss) {
    const ImageFrame& front = npc.frame("GuardFront");
    Sequences sequences{
        {"stand", {front}, 350, kOnce},
        {"standIdle", npc.frames("GuardFrontIdle", 1, 2), 1250},
        {"standLeftIdle", npc.frames("GuardStandingLeftIdle", 1, 2), 1250},
        {"rainDance", danceFrames(npc), 2200, kOnce},
        {"rainDanceLoop", danceFrames(npc), 2200},
    };
    for (const Side& side : bothSides()) {
        const std::string& s = side.name;
        const Frames walk = npc.frames("GuardWalking" + s, 1, 8);
        const Frames hang = boss.frames("GuardHangFace" + s, 1, 4);
        const ImageFrame& curl = boss.frame("GuardSlam" + s + "01");
        sequences.insert(
            sequences.end(),
            {{"walk" + s, walk, 500},
             {"dash" + s, boss.frames("GuardDashing" + s, 1, 8), 500},
             {"punch" + s, punchFrames(npc, s), 800, kOnce},
             {"turn" + s, {npc.frame("GuardWalking" + side.opposite + "01"), front, walk.front()}, 350, kOnce},
             {"jump" + s, boss.frames("GuardJump" + s, 1, 3), 350, kOnce},
             {"preSlam" + s, {curl, curl}, 700, kOnce},
             {"slam" + s, boss.frames("GuardBounce" + s, 1, 4), 1000},
             {"wall" + s, {hang.front(), hang.back()}, 1000},
             {"wallShoot" + s, {hang.begin(), hang.end() - 1}, 1300, kOnce}});
    }
    return sequences;
}

} // namespace dz
