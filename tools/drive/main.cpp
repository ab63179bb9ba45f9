/*
 * Runs the game from a script of input for a counted number of frames, or draws a single map and
 * stops. The command line fills one set of flags, and play() either hands over to the map drawing
 * or builds the script, the options and the driver, in that order. A single function then plays
 * each frame, whether a window or a plain loop calls it, and it requests the exit when the count
 * runs out.
 */
#include "drive/DrawMap.h"
#include "drive/Driver.h"
#include "drive/EnterLevel.h"
#include "drive/InputScript.h"
#include "drive/Trace.h"
#include "launch/CommandLine.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/sdl/WindowLoop.h"

#include <fstream>

namespace dz::drive {
namespace {

// The help text of --frames repeats this number.
constexpr std::uint64_t kFramesAfterLastLine = 300;

struct Flags {
    LaunchOptions launch;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> frames;
    std::optional<std::string> level;
    std::optional<std::string> input;
    std::optional<std::string> trace;
    std::optional<std::string> drawMap;
    std::optional<std::string> out;
    bool tracesSprites = false;
    bool usesWindow = false;
};

void declare(CommandLine& commandLine, Flags& flags) {
    commandLine.addCount("--seed", flags.seed, "The seed of the random numbers; 1 without it");
    commandLine.addCount("--frames", flags.frames, "How long to run; without it, 300 frames past the last input line");
    commandLine.addText("--level", "W-L", flags.level, "Start in this level, with the earlier ones completed");
    commandLine.addText("--input", "FILE", flags.input, "Lines of FRAME key|touch|app|alert|shot ...");
    commandLine.addText("--trace", "FILE", flags.trace, "Write one JSON object a frame");
    commandLine.addSwitch("--sprites", flags.tracesSprites, "List the level's sprites in the trace");
    commandLine.addSwitch("--window", flags.usesWindow, "Run in real time, in a window");
    commandLine.addText("--draw-map", "PATH", flags.drawMap, "Do not play, but draw this map among the resources");
    commandLine.addText("--out", "FILE", flags.out, "The PNG file for --draw-map");
}

void drawMapOnly(const Flags& flags) {
    // Either flag alone brings play() here, so the missing half is reported instead of ignored.
    if (!flags.drawMap || !flags.out) throw Failure("--draw-map and --out go together");
    Session session(flags.launch);
    Runtime& runtime = session.runtime();
    runtime.display().codec().savePng(drawMap(runtime, *flags.drawMap), *flags.out);
}

void play(const Flags& flags) {
    if (flags.drawMap || flags.out) return drawMapOnly(flags);
    // Loaded before the driver exists, so a bad script fails before the game starts.
    InputScript script = flags.input ? InputScript::load(*flags.input) : InputScript();
    DriverOptions options{.launch = flags.launch, .reportsAloud = true};
    options.launch.seed = flags.seed.value_or(options.launch.seed);
    // A level with a damaged picture is refused before play begins, as in the game, though the driver draws only for
    // a shot.
    options.launch.checksPicturesOnLoad = true;
    if (flags.level) options.level = parseLevel(*flags.level);

    std::ofstream trace;
    // A stream that has failed stays failed and ignores later writes, so one check after the run
    // also catches a write that went wrong in the middle.
    const auto checkTrace = [&] {
        if (flags.trace && !trace.flush()) throw Failure("cannot write the trace " + *flags.trace);
    };
    if (flags.trace) trace.open(*flags.trace);
    // Catches a file that cannot be opened before any frame is played.
    checkTrace();

    Driver driver(options);
    Runtime& runtime = driver.runtime();
    // A script whose last line is at frame 120 runs for 420 frames, and no script at all for 300.
    std::uint64_t framesLeft = flags.frames.value_or(script.lastFrame() + kFramesAfterLastLine);
    // The count is unsigned and is lowered before it is compared, so starting from 0 it would wrap
    // to a huge number.
    if (framesLeft == 0) return;
    // The window only sets the pace. The clock stays virtual, so that a recording plays there as it does unseen.
    const auto playFrame = [&](double) {
        script.playFrame(driver);
        if (flags.trace) trace << traceLine(driver.app(), flags.tracesSprites) << '\n';
        if (--framesLeft == 0) runtime.requestExit();
    };
    if (flags.usesWindow) runInWindow(runtime, kGameTitle, playFrame);
    // Plays the whole run when there is no window. After a windowed run that ended with a request
    // to exit, it finds nothing left to do. A script's own `app exit` ends the run here before the
    // count does.
    while (!runtime.isExitRequested())
        playFrame(0);
    checkTrace();
}

} // namespace
} // namespace dz::drive

int main(int argc, char** argv) {
    dz::drive::Flags flags;
    dz::CommandLine commandLine("duzizoza-drive", "Runs the game on a virtual clock, from recorded input.",
                                flags.launch);
    dz::drive::declare(commandLine, flags);
    return commandLine.run(argc, argv, [&] { dz::drive::play(flags); });
}
