/*
 * Plays a run of consecutive rounds from the command line. A Failure in one round is printed and
 * counted, and the next round still starts; only after the last does a single Failure sum them up.
 * Options stay empty unless given, and the defaults are filled in when the callback runs.
 */
#include "launch/CommandLine.h"
#include "launch/Session.h"
#include "monkey/Census.h"
#include "monkey/Round.h"
#include "platform/core/Failure.h"

#include <fmt/core.h>

namespace dz::monkey {
namespace {

// More than the 5500 frames Watch allows in one place; a round shorter than that would end before
// this check could fire.
constexpr int kUsualFrames = 6500;

void playRounds(RoundOptions options, std::uint64_t rounds) {
    // Shared by all the rounds, and printed before the throw below, so failures do not cost the
    // census.
    Census census;
    std::uint64_t failed = 0;
    // `options` is a copy, so its number can serve as the counter: first 10 with 3 rounds plays
    // 10, 11 and 12.
    for (const std::uint64_t end = options.number + rounds; options.number < end; ++options.number) {
        // Said first, so that the last line names the round that crashed.
        fmt::print("round {}\n", options.number);
        // Text still in the buffer would be lost in a crash.
        std::fflush(stdout);
        try {
            playRound(options, census);
        } catch (const Failure& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            ++failed;
        }
    }
    census.print();
    if (failed > 0) throw Failure(fmt::format("{} of {} rounds found something", failed, rounds));
    fmt::print("{} frames, nothing found\n", rounds * options.frames);
}

} // namespace
} // namespace dz::monkey

int main(int argc, char** argv) {
    using namespace dz::monkey;
    dz::LaunchOptions launch;
    std::optional<std::uint64_t> first;
    std::optional<std::uint64_t> rounds;
    std::optional<std::uint64_t> frames;
    std::optional<std::string> routes;
    std::optional<std::string> shot;
    dz::CommandLine commandLine("duzizoza-monkey", "Plays at random, looking for crashes and dead ends.", launch);
    commandLine.addCount("--first", first, "The number of the first round; a round always plays the same way");
    commandLine.addCount("--rounds", rounds, "How many; by default enough to start everywhere on every device");
    commandLine.addCount("--frames", frames, "The length of a round");
    commandLine.addText("--routes", "DIR", routes, "Recordings, a random stretch of which may open a round");
    commandLine.addText("--shot", "FILE", shot, "Where to put a picture of the screen if a round fails");

    return commandLine.run(argc, argv, [&] {
        playRounds({.number = first.value_or(0),
                    .routes = routes.value_or("tests/routes"),
                    .frames = static_cast<int>(frames.value_or(kUsualFrames)),
                    .lastShot = shot},
                   rounds.value_or(kRoundsInATour));
    });
}
