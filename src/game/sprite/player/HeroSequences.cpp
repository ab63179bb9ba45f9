/*
 * Builds the table of named frame lists between which the hero's animation is switched.
 * `heroSequences` runs the sided builders for left and right, then adds the unsided sequences,
 * taking pictures from two atlases. Names are put together from a base, a side and sometimes a
 * stage, and must match what callers such as `chooseHeroSequence` ask for. Frame counts matter
 * too: sequences that hand a frame number over to one another need equal lengths.
 */
#include "app/App.h"
#include "game/sprite/Sprite.h"
#include "game/sprite/player/HeroAnimation.h"

namespace dz {
namespace {

using Frames = std::vector<ImageFrame>;

// Takes the left operand by value, so a chain of sums passes the growing list on without copying
// it.
Frames operator+(Frames first, const Frames& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Repeating a picture makes it stay longer than its neighbours, as a sequence is given one time
// and none per frame.
Frames held(const Atlas& atlas, const std::string& name, std::size_t count) {
    return Frames(count, atlas.frame(name));
}

// Serves names that whole-number ranges cannot give, such as those ending in 1.5 or 04.7. A suffix
// may be repeated to hold its picture.
Frames suffixed(const Atlas& atlas, const std::string& stem, std::initializer_list<const char*> suffixes) {
    Frames frames;
    for (const char* suffix : suffixes)
        frames.push_back(atlas.frame(stem + suffix));
    return frames;
}

void addMoves(Sequences& to, const Atlas& one, const Side& side) {
    const std::string& s = side.name;
    const std::string standing = "KelvoStanding" + s;
    // Twenty-two entries: 01 and 03 get ten, 02 and 04 get one, so he lingers on two poses and
    // passes quickly through the others.
    to.push_back({"stand" + s,
                  held(one, standing + "01", 10) + held(one, standing + "02", 1) + held(one, standing + "03", 10) +
                      held(one, standing + "04", 1),
                  4200});
    // Walk and run have eight frames each, and `showGait` keeps the frame number between them, so
    // change both lengths together.
    to.push_back({"walk" + s, one.frames("KelvoWalking" + s, 1, 8), 800});
    to.push_back({"run" + s, one.frames("KelvoRun" + s, 1, 8), 600});
    to.push_back({"jump" + s, one.frames("KelvoJump" + s, {3, 1, 2}), 250, kOnce});
    // Ground and air punches share one builder and so one length, which lets `showPunch` swap them
    // in mid-punch.
    to.push_back({"punch" + s, heroPunchFrames(one, "KelvoPunch" + s), 400, kOnce});
    to.push_back({"airPunch" + s, heroPunchFrames(one, "KelvoAirPunch" + s), 400, kOnce});
    to.push_back({"gettingHit" + s, one.frames("HitAnimation" + s, {1, 2, 2, 2}), 400, kOnce});
}

void addPoses(Sequences& to, const Atlas& one, const Atlas& two, const Side& side) {
    // In names built with this the right-hand side goes unnamed: "battleStance" beside
    // "battleStanceLeft".
    const std::string left = side.direction == 1 ? "" : "Left";
    const std::string start = "KelvoStartAnimation" + left;
    to.push_back({"levelIntroSpin" + left, one.frames(start, 1, 4), 800});
    to.push_back({"levelIntroBounce" + left, held(one, start + "13.5", 1), 800});
    to.push_back({"levelIntroStance" + left, held(one, start + "13", 1) + held(one, start + "14", 7), 1000, kOnce});
    to.push_back({"levelIntroStance2" + left, held(one, start + "14", 10) + one.frames(start, 15, 16), 600, kOnce});
    to.push_back({"battleStance" + left, held(one, start + "14", 1), 1000});
    // He braces against the push, so he faces the other way.
    to.push_back({"push" + side.opposite, held(one, start + "13", 1), 0, kOnce});
    to.push_back({"gearDrop" + side.name, one.frames("KelvoPunch" + side.name, {2}), 0, kOnce});
    to.push_back({"idle" + side.name, two.frames("KelvoIdle" + side.name, 1, 3), 2000});
}

void addAbilities(Sequences& to, const Atlas& one, const Atlas& two, const Side& side) {
    const std::string& s = side.name;
    const bool isRight = side.direction == 1;
    to.push_back({"steamPackOn" + s, one.frames("KelvoSteamPack" + s, 1, 8), 400});
    to.push_back({"steamPack" + s, one.frames("KelvoSteamPack" + s, {1}), 0, kOnce});

    const std::string thrust = "KelvoThrustPunch" + s;
    to.push_back({"thrustPunch" + s + "Start", two.frames(thrust, 1, 6), 200, kOnce});
    to.push_back({"thrustPunch" + s + "Middle", two.frames(thrust, {7}), 400, kOnce});
    to.push_back({"thrustPunch" + s + "End", two.frames(thrust, 8, 11), 200, kOnce});

    const std::string spin = "KelvoRadiusPunch" + s;
    const std::string airSpin = "KelvoAirRadiusPunch" + s;
    to.push_back({"circularPunch" + s, two.frames(spin, {1, 2, 3, 4, 5, 5}), 200, kOnce});
    // Bounds given from high to low count down: 3, 1 gives 3, 2, 1, which plays the opening
    // pictures backwards.
    to.push_back({"circularPunch" + s + "End", two.frames(spin, 3, 1), 100, kOnce});
    to.push_back({"airCircularPunch" + s, two.frames(airSpin, {1, 2, 3, 4, 7, 7}), 200, kOnce});
    to.push_back({"airCircularPunch" + s + "End", two.frames(airSpin, 3, 1), 100, kOnce});

    const std::string shot = "KelvoShot" + s;
    const std::string airShot = "KelvoAirShot" + s;
    // The last picture gets three entries on the right and one on the left, so the two sides have
    // 6 and 4 frames and their frame numbers do not correspond.
    to.push_back({"steamBlast" + s, two.frames(shot, 1, 3) + held(two, shot + "04", isRight ? 3 : 1), 200, kOnce});
    to.push_back({"steamBlast" + s + "End", two.frames(shot, {5, 6, 6}), 100, kOnce});
    to.push_back({"airSteamBlast" + s,
                  two.frames(airShot, {1, 1, 2}) + held(two, isRight ? "KelvoAirShotRIght03" : airShot + "03", 1), 200,
                  kOnce});
    to.push_back({"airSteamBlast" + s + "End", two.frames(airShot, 4, 5), 100, kOnce});
}

void addSwings(Sequences& to, const Atlas& two, const Side& side) {
    const std::string& s = side.name;
    for (const auto& [name, stem] : {std::pair{"swingShoot", "KelvoSwing"}, {"airSwingShoot", "KelvoAirSwing"}}) {
        const std::string level = stem + s;
        // The brackets matter: `stem` is a `const char*`, and adding "Up" to it directly would add
        // two pointers, which does not compile.
        const std::string upward = stem + ("Up" + s);
        // Braces list frames while bare bounds span them: {2, 4} is two pictures, but 1, 4 in the
        // miss below is four.
        to.push_back({name + s, two.frames(level, {2, 4}), 100, kOnce});
        to.push_back({name + ("Up" + s), two.frames(level, {2}) + two.frames(upward, {2}), 100, kOnce});
        to.push_back({name + s + "Miss", two.frames(level, 1, 4), 400, kOnce});
        to.push_back({name + ("Up" + s) + "Miss", two.frames(level, 1, 2) + two.frames(upward, 1, 2), 400, kOnce});
    }
    to.push_back({"swing" + s, two.frames("KelvoAirSwing" + s, {4}), 0, kOnce});
}

void addUnsided(Sequences& to, const Atlas& one) {
    // Six pictures here against four for the mesh. `isRestFrame` relies on positions in both
    // lists, so change them together.
    to.push_back({"climb", suffixed(one, "KelvoClimb", {"01", "1.5", "02", "03", "3.5", "04"}), 700});
    to.push_back({"climbMesh", suffixed(one, "KelvoClimb", {"01", "1.5", "03", "3.5"}), 450});
    // Forty entries: 2 and 10 on the way out, 17 held, 10 and 1 on the way back.
    to.push_back({"punchRightUp",
                  one.frames("KelvoPunchRight", 1, 2) + one.frames("KelvoUpPunchRight", 3, 12) +
                      held(one, "KelvoUpPunchRight13", 17) + one.frames("KelvoUpPunchRight", 12, 3) +
                      one.frames("KelvoPunchRight", {2}),
                  400, kOnce});
    to.push_back({"downAttack", suffixed(one, "KelvoDownPunch", {"1", "2", "3", "4", "5"}), 200, kOnce});
    to.push_back({"downAttackBounce", suffixed(one, "KelvoDownPunch", {"5", "4", "3", "2"}), 300, kOnce});
    to.push_back({"crushed", one.frames("KelvoSquished", 2, 3), 400, kOnce});
    to.push_back({"victory", one.frames("KelvoLevelFinish", 1, 3), 450, kOnce});
    to.push_back(
        {"death", suffixed(one, "KelvoDeath", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "10"}), 1100, kOnce});
    // Picture 3 is held for four entries and picture 5 for five, which makes twelve in all.
    to.push_back({"airDeath",
                  suffixed(one, "KelvoAirDeath", {"1", "2", "3", "3", "3", "3", "4", "5", "5", "5", "5", "5"}), 1100,
                  kOnce});
}

} // namespace

// 32 out, 20 held, 32 back. `Punch` takes its hit box from the frame number.
Frames heroPunchFrames(const Atlas& atlas, const std::string& stem) {
    // Three opening frames and these 29 make the 32 on the way out; reversed, the 29 lead into 4,
    // 3, 2 for the 32 back. One more suffix would add two entries and shift the later frame
    // numbers that `Punch` relies on.
    const Frames arm =
        suffixed(atlas, stem, {"04",   "04.1", "04.2", "04.3", "04.4",  "04.5",  "04.6",  "04.7",  "05",   "05.1",
                               "05.2", "05.3", "05.4", "05.5", "06",    "06.1",  "06.2",  "06.3",  "06.4", "06.5",
                               "06.6", "06.7", "06.8", "06.9", "06.91", "06.92", "06.93", "06.94", "06.95"});
    return atlas.frames(stem, 1, 3) + arm + held(atlas, stem + "06.96", 20) + Frames(arm.rbegin(), arm.rend()) +
           atlas.frames(stem, 4, 2);
}

Sequences heroSequences(const App& app) {
    const Atlas& one = app.atlas(AtlasId::DuzizozaSheet);
    const Atlas& two = app.atlas(AtlasId::DuzizozaSheetTwo);
    Sequences sequences;
    for (const Side& side : bothSides()) {
        addMoves(sequences, one, side);
        addPoses(sequences, one, two, side);
        addAbilities(sequences, one, two, side);
        addSwings(sequences, two, side);
    }
    // Stays outside the loop, or the unsided names would be added twice.
    addUnsided(sequences, one);
    return sequences;
}

} // namespace dz
