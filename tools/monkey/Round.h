#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace dz::monkey {

struct RoundOptions {
    // The round's number chooses the device and the place to start, and seeds everything else.
    std::uint64_t number = 0;
    std::filesystem::path routes;
    int frames = 0;
    std::optional<std::filesystem::path> lastShot;
};

// Lets the monkey loose on one game, and answers how many frames were played. A Failure tells of a dead end, a reported
// fault or lost progress; a crash speaks for itself.
std::int64_t playRound(const RoundOptions& options);

} // namespace dz::monkey
