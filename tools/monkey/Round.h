#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace dz::monkey {

class Census;

// So many rounds in a row take every starting place to every device.
inline constexpr int kRoundsInATour = 37 * 7;

struct RoundOptions {
    // The round's number chooses the device and the place to start, and seeds everything else.
    std::uint64_t number = 0;
    std::filesystem::path routes;
    int frames = 0;
    std::optional<std::filesystem::path> lastShot;
};

// Lets the monkey loose on one save, opening the game again whenever it quits. A Failure tells of a dead end, a
// reported fault or lost progress; a crash speaks for itself.
void playRound(const RoundOptions& options, Census& census);

} // namespace dz::monkey
