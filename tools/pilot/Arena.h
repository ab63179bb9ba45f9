#pragma once

#include <cstddef>
#include <vector>

// The game has no globals, so all that it is lies on the heap. The pilot gives it a heap of its own, by replacing
// `operator new`; copying that heap and copying it back then turns time back, which no class of the game need know of.
namespace dz::pilot::arena {

// While one exists, whatever is allocated belongs to the game.
class Inside {
public:
    Inside();
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
    ~Inside();
};

using Snapshot = std::vector<std::byte>;

void save(Snapshot& snapshot);
void restore(const Snapshot& snapshot);

} // namespace dz::pilot::arena
