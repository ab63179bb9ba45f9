/*
 * Builds the actors of the story scenes, whose behaviour is nearly all in their animations. Each
 * constructor gathers named sequences from the atlases and hands them to appear(), which shows the
 * sprite and starts one of them. From then on others play the sequences by name, so renaming one
 * means changing its callers too. Console alone reacts to its own animation, to go from starting
 * up to running.
 */
#include "game/sprite/npc/StoryActors.h"

namespace dz {
namespace {

constexpr Size kPersonSize{48, 48};
constexpr Rect kPersonBox{13, 0, 22, 48};
constexpr int kRobotSpoilLevel = 3;

// A quick jab that does not hold the arm out, unlike the real hero's punch.
std::vector<ImageFrame> jabFrames(const Atlas& atlas, const std::string& side) {
    // The result has 50 frames: 3 of wind-up, 21 with the arm going out, 1 at full reach, the same
    // 21 backwards, and 4 to return to the walking pose.
    const std::string stem = "KelvoPunch" + side;
    std::vector<ImageFrame> arm;
    // The steps are listed one by one because their numbers have gaps, such as 04.5 and 05.3,
    // which a plain range would ask the atlas for.
    for (const char* step : {"04",   "04.1", "04.2", "04.3", "04.4", "04.6", "04.7",  "05.1",  "05.2",  "05.4", "05.5",
                             "06.1", "06.2", "06.4", "06.5", "06.7", "06.8", "06.91", "06.92", "06.94", "06.95"})
        arm.push_back(atlas.frame(stem + step));

    std::vector<ImageFrame> frames = atlas.frames(stem, 1, 3);
    frames.insert(frames.end(), arm.begin(), arm.end());
    // The furthest frame stands outside `arm`, so that the way back doesn't show it a second time.
    frames.push_back(atlas.frame(stem + "06.96"));
    frames.insert(frames.end(), arm.rbegin(), arm.rend());
    for (const std::string& name : {stem + "04", stem + "03", stem + "02", "KelvoWalking" + side + "01"})
        frames.push_back(atlas.frame(name));
    return frames;
}

} // namespace

Sequences walkAndTurnSequences(const Atlas& atlas, const std::string& stem) {
    const std::string walking = stem + "Walking";
    Sequences sequences;
    for (const Side& side : bothSides()) {
        // A turn begins in the pose of the other side and passes through the front: "turnLeft"
        // goes from right to front to left.
        const auto turn = atlas.frames({walking + side.opposite + "01", stem + "Front", walking + side.name + "01"});
        sequences.push_back({"walk" + side.name, atlas.frames(walking + side.name, 1, 8), 800});
        sequences.push_back({"turn" + side.name, turn, 350, kOnce});
    }
    return sequences;
}

// The common step of all the constructors here. `firstSequence` must name one of `sequences`.
// Constructors that want a box of their own set it after this call.
void StoryActor::appear(Size size, Sequences sequences, std::string_view firstSequence) {
    showAnimation(std::move(sequences), {.size = size, .layer = layerOf(MapLayer::Sprites)});
    play(firstSequence);
}

BrokenRobot::BrokenRobot(Level& level, const ObjectRecord& object) : StoryActor(level, "brokenRobot", object) {
    const Atlas& npc = atlas(AtlasId::NPCSheet);
    const ImageFrame& slumped = npc.frame("DyingDuzizOzaInterrogationPose");
    const ImageFrame& right1 = npc.frame("DyingDuzizOzaHitAnimationRight01");
    const ImageFrame& right2 = npc.frame("DyingDuzizozaHitAnimationRight02");
    const ImageFrame& left1 = npc.frame("DyingDuzizOzaHitAnimationLeft01");
    const ImageFrame& left2 = npc.frame("DyingDuzizozaHitAnimationLeft02");
    // The two hits keep the same pace, 450 over five frames and 360 over four, which is 90 each.
    // Only the one from the right ends in the slumped pose.
    appear(kPersonSize,
           {{"interrogation", {slumped}, 0, kOnce},
            {"interrogationIdle", npc.frames("RobotIdleFront", {1, 2, 3, 2, 1, 1, 1, 1}), 2000},
            {"gettingHitRight", {right1, right2, right1, right2, slumped}, 450, kOnce},
            {"gettingHitLeft", {left1, left2, left1, left2}, 360, kOnce},
            {"dead", npc.frames("DyingDuzizOzaDeath", 1, 3), 350, kOnce}},
           "interrogationIdle");
    setBoundingBox({12, 0, 22, 48});
    spoilLevel = kRobotSpoilLevel;
}

void BrokenRobot::takeBlow(int direction) {
    // The sequences are named after the side that is struck, so a blow travelling left, -1, hits
    // him on the right. Any other value, zero included, counts as travelling right.
    play(direction == -1 ? "gettingHitRight" : "gettingHitLeft");
}

Console::Console(Level& level, const ObjectRecord& object) : StoryActor(level, "console", object) {
    const Atlas& running = atlas(AtlasId::ConsoleSpritesheet0);
    const Atlas& switching = atlas(AtlasId::ConsoleSpritesheet1);
    name = type;
    // "off" holds the second frame of the ending, which is also the last of "animationEnd", so
    // going from one to the other shows no jump.
    appear({200, 130},
           {{"animation", running.frames("ConsoleAnimation", 1, 8), 2000},
            {"off", switching.frames("ConsoleEndAnimation", {2}), 0, kOnce},
            {"animationEnd", switching.frames("ConsoleEndAnimation", 1, 2), 350, kOnce},
            {"animationStart", switching.frames("ConsoleStartAnimation", {1, 2, 1, 2}), 1500, kOnce}},
           "off");
}

void Console::onAnimation(const AnimationEvent& event) {
    // "animationStart" plays once, so without this step the console would not go on to its running
    // loop. No other sequence leads to a next one: after "animationEnd" it is up to the caller
    // what follows.
    if (event.phase == AnimationPhase::Ended && event.sequence == "animationStart") play("animation");
}

Helicopter::Helicopter(Level& level, const ObjectRecord& object) : StoryActor(level, "helicopter", object) {
    // Starting at 6 changes only where the loop is entered, as 6 is followed by 1 in the plain
    // order too.
    const auto spin = atlas(AtlasId::BossSpritesheet).frames("HelicopterSpin", {6, 1, 2, 3, 4, 5});
    appear({275, 150}, {{"normal", spin, 200}}, "normal");
}

PlayerNPC::PlayerNPC(Level& level, const ObjectRecord& object) : StoryActor(level, "PlayerNPC", object) {
    const Atlas& one = atlas(AtlasId::DuzizozaSheet);
    const Atlas& two = atlas(AtlasId::DuzizozaSheetTwo);
    // There is a run to the right only. The loop below adds the sequences that exist for both
    // sides, with the standing ones from the second sheet and the others from the first.
    Sequences sequences{
        {"stand", {one.frame("KelvoLevelFinish01")}, 0, kOnce},
        {"dead", {one.frame("KelvoDeath10")}, 0, kOnce},
        {"victory", one.frames("KelvoLevelFinish", 1, 3), 450, kOnce},
        {"spin", one.frames("KelvoStartAnimation", 1, 4), 800},
        {"runRight", one.frames("KelvoRunRight", 1, 8), 800},
    };
    for (const Side& side : bothSides()) {
        const std::string& s = side.name;
        sequences.push_back({"stand" + s, two.frames("KelvoIdle" + s, 1, 3), 2000});
        sequences.push_back({"jump" + s, one.frames("KelvoJump" + s, {3, 1, 2}), 250, kOnce});
        sequences.push_back({"walk" + s, one.frames("KelvoWalking" + s, 1, 8), 1000});
        sequences.push_back({"punch" + s, jabFrames(one, s), 400, kOnce});
    }
    appear(kPersonSize, std::move(sequences), "stand");
}

ProgrammerDovrin::ProgrammerDovrin(Level& level, const ObjectRecord& object)
    : StoryActor(level, "ProgrammerDovrin", object) {
    // Repeats set how long a picture holds: of the ten places the four pictures take 2, 2, 3 and
    // 3.
    const auto work = atlas(AtlasId::NPCSheet).frames("DovrinAnimation", {1, 1, 2, 2, 3, 3, 3, 4, 4, 4});
    appear(kPersonSize, {{"animation", work, 580}}, "animation");
    setBoundingBox({2, 17, 39, 32});
}

ProgrammerMaelis::ProgrammerMaelis(Level& level, const ObjectRecord& object)
    : StoryActor(level, "ProgrammerMaelis", object) {
    const Atlas& npc = atlas(AtlasId::NPCSheet);
    Sequences sequences = walkAndTurnSequences(npc, "Girl");
    sequences.push_back({"front", {npc.frame("GirlFront")}, 0, kOnce});
    sequences.push_back({"standRight", npc.frames("GirlIdleRight", 1, 4), 1250});
    sequences.push_back({"standLeft", npc.frames("GirlIdleLeft", 1, 4), 1250});
    appear(kPersonSize, std::move(sequences), "standRight");
    setBoundingBox(kPersonBox);
}

ProgrammerTorvek::ProgrammerTorvek(Level& level, const ObjectRecord& object)
    : StoryActor(level, "ProgrammerTorvek", object) {
    const Atlas& npc = atlas(AtlasId::NPCSheet);
    // Nine places share 4500, or 500 each. Picture 1 fills six of them, picture 2 breaks in for
    // one, and picture 3 closes the loop with two.
    appear(kPersonSize,
           {{"animation", npc.frames("TorvekAnimation", {1, 1, 2, 1, 1, 1, 1, 3, 3}), 4500},
            {"stand", {npc.frame("TorvekFront")}, 4500}},
           "animation");
    setBoundingBox(kPersonBox);
}

ProgrammerQuillon::ProgrammerQuillon(Level& level, const ObjectRecord& object)
    : StoryActor(level, "ProgrammerQuillon", object) {
    const Atlas& npc = atlas(AtlasId::NPCSheet);
    Sequences sequences = walkAndTurnSequences(npc, "Quillon");
    sequences.push_back({"standLeft", npc.frames("QuillonIdleLeft", 1, 4), 1250});
    // To the right he has a single still frame, unlike the idle loop to the left.
    sequences.push_back({"standRight", {npc.frame("QuillonWalkingRight01")}, 0, kOnce});
    sequences.push_back({"QuillonCheerLeft", npc.frames("QuillonCheerLeft", 1, 2), 750});
    sequences.push_back({"QuillonCheer", npc.frames("QuillonCheer", 1, 2), 750});
    appear({48, 60}, std::move(sequences), "standLeft");
    // His picture is 12 taller than kPersonSize, so the box starts 12 further down: 12 + 48 = 60
    // puts its bottom on the picture's lower edge, as kPersonBox has it in a height of 48.
    setBoundingBox({13, 12, 22, 48});
}

} // namespace dz
