#include "launch/CommandLine.h"
#include "launch/Session.h"
#include "monkey/Round.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    dz::LaunchOptions launch;
    std::optional<std::uint64_t> first;
    std::optional<std::uint64_t> rounds;
    std::optional<std::uint64_t> frames;
    std::optional<std::string> routes;
    std::optional<std::string> shot;
    dz::CommandLine commandLine("duzizoza-monkey", "Plays at random, looking for crashes and dead ends.", launch);
    commandLine.addCount("--first", first, "The number of the first round; a round always plays the same way");
    commandLine.addCount("--rounds", rounds, "How many; 248 take every level and screen to every device");
    commandLine.addCount("--frames", frames, "The length of a round");
    commandLine.addText("--routes", "DIR", routes, "Recordings, a random stretch of which opens a round");
    commandLine.addText("--shot", "FILE", shot, "Where to put a picture of the screen if a round fails");

    return commandLine.run(argc, argv, [&] {
        dz::monkey::RoundOptions options{.number = first.value_or(0),
                                         .routes = routes.value_or("tests/routes"),
                                         .frames = static_cast<int>(frames.value_or(6000)),
                                         .lastShot = shot};
        std::int64_t played = 0;
        for (const std::uint64_t end = options.number + rounds.value_or(248); options.number < end; ++options.number) {
            fmt::print("round {}\n", options.number);
            std::fflush(stdout);
            played += dz::monkey::playRound(options);
        }
        fmt::print("{} frames, nothing found\n", played);
    });
}
