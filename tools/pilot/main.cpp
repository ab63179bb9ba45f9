/*
 * Reads the command line, flies the plan and writes the input that was played to a file beside the
 * plan. The options land in one Flags object, which record turns into driver and search settings
 * before the flight starts. A Failure while following the plan still leaves a recording behind.
 */
#include "drive/EnterLevel.h"
#include "launch/CommandLine.h"
#include "pilot/Plan.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"

namespace dz::pilot {
namespace {

struct Flags {
    LaunchOptions launch;
    // An option that is not given stays empty, and record then keeps the default of the driver or
    // the search.
    std::optional<std::string> plan;
    std::optional<std::string> level;
    std::optional<std::uint64_t> luck;
    std::optional<std::uint64_t> tries;
};

void record(const Flags& flags) {
    if (!flags.plan) throw Failure("--plan is needed");
    drive::DriverOptions options{.launch = flags.launch};
    if (flags.level) options.level = drive::parseLevel(*flags.level);
    SearchOptions search;
    search.seed = flags.luck.value_or(search.seed);
    search.mostTries = static_cast<int>(flags.tries.value_or(search.mostTries));

    Flight flight(options);
    const auto save = [&] {
        for (const std::string& line : flight.driver().reported())
            fmt::print(stderr, "{}\n", line);
        const std::filesystem::path plan = *flags.plan;
        const std::string heading = fmt::format("# Recorded by duzizoza-pilot from {}.\n", plan.filename().string());
        // Only the ending changes, so routes/one.txt gives routes/one.input in the same folder.
        writeFile(std::filesystem::absolute(plan).replace_extension(".input"), heading + flight.recording());
    };
    try {
        followPlan(flight, *flags.plan, search);
    } catch (const Failure&) {
        save(); // the next run picks up from here
        // Rethrown after saving, so the caller still learns that the plan was not finished.
        throw;
    }
    save();
}

} // namespace
} // namespace dz::pilot

int main(int argc, char** argv) {
    dz::pilot::Flags flags;
    dz::CommandLine commandLine("duzizoza-pilot", "Plays a plan of waypoints and records the input beside it.",
                                flags.launch);
    commandLine.addText("--plan", "FILE", flags.plan, "The waypoints; the recording gets the ending .input");
    commandLine.addText("--level", "W-L", flags.level, "Start in this level instead of at the splash");
    commandLine.addCount("--luck", flags.luck, "The seed of the search; another gives another route");
    commandLine.addCount("--tries", flags.tries, "How many tries each waypoint gets");
    // flags is captured by reference, so record sees the values that parsing has put there.
    return commandLine.run(argc, argv, [&] { dz::pilot::record(flags); });
}
