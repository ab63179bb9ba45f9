/*
 * Plays one route through the game and prints its cost in processor time, memory and pace.
 * measure() opens the sound if there is a window and sets the options, then Run plays the script
 * to its end and prints the figures. Every frame passes through playFrame, which notes the moments
 * that the figures are later reckoned from: the first frame, each level load and the first sight
 * of the title. Weighing the heap is optional and steps the game on beyond the route.
 */
#include "Meters.h"
#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/Driver.h"
#include "drive/EnterLevel.h"
#include "drive/InputScript.h"
#include "game/LevelDetails.h"
#include "launch/CommandLine.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/scenes/SceneManager.h"
#include "platform/sdl/MixerOutput.h"
#include "platform/sdl/WindowLoop.h"

#include <fmt/core.h>

namespace dz::measure {
namespace {

constexpr drive::LevelId kEndOfFirstWorld{1, 9};
constexpr int kFramesToSettle = 30;
constexpr int kFramesForTheCredits = 3000;

struct Flags {
    LaunchOptions launch;
    std::optional<std::string> level;
    std::optional<std::string> input;
    std::optional<std::uint64_t> haste;
    bool draws = false;
    bool usesWindow = false;
    bool weighsHeap = false;
};

void declare(CommandLine& commandLine, Flags& flags) {
    commandLine.addText("--level", "W-L", flags.level, "Start in this level, with the earlier ones completed");
    commandLine.addText("--input", "FILE", flags.input, "The route to play; without it, one frame");
    commandLine.addSwitch("--draw", flags.draws, "Draw every frame, though there is no window");
    commandLine.addSwitch("--window", flags.usesWindow, "Run as the game does: in real time, with window and sound");
    commandLine.addCount("--haste", flags.haste, "Play this many frames for each one that the window shows");
    commandLine.addSwitch("--heap", flags.weighsHeap, "Weigh the heap after the first world and after the credits");
}

// One route, played once.
class Run {
public:
    // Members are built in the order of their declaration, so the script is loaded before the
    // driver starts, and a bad route fails early.
    Run(const Flags& flags, const drive::DriverOptions& options)
        : flags_(flags), script_(flags.input ? drive::InputScript::load(*flags.input) : drive::InputScript()),
          driver_(options) {}

    void play() {
        // The game has started and read what it reads before its first frame; a run without this line stopped there.
        printFigure("started_at", secondsSinceEpoch());
        flags_.usesWindow ? playInWindow() : playUnseen();
        printFigure("ended_at", secondsSinceEpoch());
        // The count begins at the first frame, so the cost of starting up is left out.
        printFigure("cpu_ms_a_frame", (cpuMilliseconds() - cpuAtStart_) / static_cast<double>(frames_));
        printFigure("peak_mib", peakResidentMebibytes());
        if (titleFrame_) {
            // Unlike the figure for each frame, this one includes the start of the program.
            printFigure("title_cpu_ms", cpuAtTitle_);
            printFigure("cpu_ms_a_frame_since_title",
                        (cpuMilliseconds() - cpuAtTitle_) / static_cast<double>(frames_ - *titleFrame_));
        }
        // A route that loads no level has no average to print.
        if (levelLoads_ > 0) {
            printFigure("level_loads", levelLoads_);
            printFigure("cpu_ms_a_level_load", levelLoadsCpu_ / levelLoads_);
        }
        printFigure("peak_virtual_mib", peakVirtualMebibytes());
        printFigure("cpu_s", cpuSecondsOfTheProcess());
        fmt::print("scene {}\n", driver_.app().scenes().currentName());
        // Comes last because it plays further frames, which would otherwise count in the figures
        // above.
        if (flags_.weighsHeap) weighAfterCredits();
    }

private:
    // Plays one frame past the last line: with lines up to frame 100, it turns true at 101.
    // Without a script the last frame is 0, so a single frame is played.
    bool isOver() { return frames_ > script_.lastFrame() || driver_.runtime().isExitRequested(); }
    bool shows(std::string_view scene) { return driver_.app().scenes().currentName() == scene; }
    // Asks whether the scene exists at all, not whether it is the one on show, so a level built
    // behind another screen counts.
    bool hasLevel() { return driver_.app().scenes().find(scene::kGame) != nullptr; }

    void playUnseen() {
        while (!isOver()) {
            playFrame();
            // Drawing counts in the processor time of the run but not in that of a level load,
            // which is measured inside playFrame.
            if (flags_.draws) driver_.runtime().display().draw();
        }
    }

    void playInWindow() {
        PaceMeter pace;
        runInWindow(driver_.runtime(), kGameTitle, [&](double due) {
            pace.begin(due);
            // With a haste of 4, each frame of the window plays four frames of the route, and the
            // pace meter sees them as one. The test in the loop stops at the end of the route even
            // in the middle of such a group.
            for (std::uint64_t i = 0; i < flags_.haste.value_or(1) && !isOver(); ++i)
                playFrame();
            pace.end();
            if (isOver()) driver_.runtime().requestExit();
        });
        pace.print();
    }

    void playFrame() {
        if (frames_++ == 0) cpuAtStart_ = cpuMilliseconds();
        const bool hadLevel = hasLevel();
        const double cpuBefore = cpuMilliseconds();
        script_.playFrame(driver_);
        // A level is built in one step, behind the loading screen or as it is shown.
        if (!hadLevel && hasLevel()) {
            levelLoadsCpu_ += cpuMilliseconds() - cpuBefore;
            ++levelLoads_;
        }
        // Noted once, at the first sight of the title; later returns to it leave the figures
        // alone.
        if (!titleFrame_ && shows(scene::kMainMenu)) {
            titleFrame_ = frames_;
            cpuAtTitle_ = cpuMilliseconds();
        }
        if (flags_.weighsHeap) weighAfterFirstWorld();
    }

    void weighAfterFirstWorld() {
        if (!shows(scene::kLevelSelect)) return;
        if (!LevelDetails(driver_.app()).isCompleted(kEndOfFirstWorld.world, kEndOfFirstWorld.level)) return;
        // The counter rises on each frame spent on the map with the world completed, and equality
        // lets the figure be printed just once, at the 30th. Such frames need not follow one
        // another.
        if (++framesOnMap_ == kFramesToSettle) printFigure("heap_after_first_world_mib", settledHeapMebibytes());
    }

    // On the level map again, so that like is compared with like.
    void weighAfterCredits() {
        // Steps until the title appears, but for no more than the given number of frames, so a
        // route that ends elsewhere fails instead of running on forever.
        if (!driver_.stepUntil([this] { return shows(scene::kMainMenu); }, kFramesForTheCredits)) {
            throw Failure("the route does not lead back to the title");
        }
        // Lets the title settle before leaving it, and then the map before weighing it, for as
        // many frames as the first weighing waited.
        driver_.step(kFramesToSettle);
        driver_.app().scenes().gotoScene(scene::kLevelSelect);
        driver_.step(kFramesToSettle);
        printFigure("heap_after_campaign_mib", settledHeapMebibytes());
    }

    // Pictures still being decoded on other threads would be missing from the weight.
    double settledHeapMebibytes() {
        driver_.runtime().display().textures().decodedBytes();
        return heapMebibytes();
    }

    // A reference, so the flags must outlive the run; they live in main().
    const Flags& flags_;
    drive::InputScript script_;
    drive::Driver driver_;
    std::int64_t frames_ = 0;
    int framesOnMap_ = 0;
    double cpuAtStart_ = 0;
    std::optional<std::int64_t> titleFrame_;
    double cpuAtTitle_ = 0; // since the program started
    double levelLoadsCpu_ = 0;
    int levelLoads_ = 0;
};

void measure(const Flags& flags) {
    const std::unique_ptr<AudioOutput> audio = flags.usesWindow ? openMixerOutput() : nullptr;
    if (flags.usesWindow && !audio) throw Failure("there is no sound device; SDL_AUDIODRIVER=dummy stands in for one");

    drive::DriverOptions options{.launch = flags.launch, .reportsAloud = true};
    // The options hold a bare pointer. The output is declared before the Run is created and so is
    // destroyed after it.
    options.launch.audio = audio.get();
    options.launch.decodesOnLoad = flags.usesWindow;
    if (flags.level) options.level = drive::parseLevel(*flags.level);
    Run(flags, options).play();
}

} // namespace
} // namespace dz::measure

int main(int argc, char** argv) {
    dz::measure::Flags flags;
    dz::CommandLine commandLine("duzizoza-measure", "Plays a route and prints what it cost.", flags.launch);
    dz::measure::declare(commandLine, flags);
    return commandLine.run(argc, argv, [&] { dz::measure::measure(flags); });
}
