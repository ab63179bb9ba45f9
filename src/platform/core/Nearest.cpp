/*
 * Finds the candidate closest to a given word. `nearestOf` scores the candidates with
 * `editDistance` and keeps the best; `nearestWithinReach` then drops that one if it is too far
 * off. Texts are compared as decoded characters, so changing an accented letter counts once, not
 * once per byte.
 */
#include "platform/core/Nearest.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace dz {
namespace {

// Folds only A to Z, so É and é still count as different.
char32_t lower(char32_t character) {
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

} // namespace

std::size_t editDistance(std::string_view from, std::string_view to) {
    const std::u32string source = decodeUtf8(from);
    const std::u32string target = decodeUtf8(to);
    // `row[n]` is the number of changes from the source characters read so far to the first n of
    // the target; with none read, that is n insertions.
    std::vector<std::size_t> row(target.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (const char32_t character : source) {
        // `diagonal` keeps the previous row's value from one column to the left, which the loop
        // has already overwritten. From "cat" to "Cart" the last row is 3 2 1 1 1, so the distance
        // is 1.
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column <= target.size(); ++column) {
            const std::size_t changed = diagonal + (lower(character) == lower(target[column - 1]) ? 0 : 1);
            diagonal = row[column];
            row[column] = std::min({row[column] + 1, row[column - 1] + 1, changed});
        }
    }
    return row.back();
}

std::string nearestOf(std::string_view word, std::span<const std::string> candidates) {
    const std::u32string wanted = decodeUtf8(word);
    // Of those equally near, the one that keeps more of the beginning, as a name that was added to or renumbered does.
    const auto sharedBeginning = [&wanted](const std::string& candidate) {
        const std::u32string other = decodeUtf8(candidate);
        const auto differ = std::mismatch(wanted.begin(), wanted.end(), other.begin(), other.end(),
                                          [](char32_t one, char32_t another) { return lower(one) == lower(another); });
        return static_cast<std::size_t>(differ.first - wanted.begin());
    };
    const std::string* nearest = nullptr;
    std::pair<std::size_t, std::size_t> nearestScore;
    for (const std::string& candidate : candidates) {
        // Fewest changes first, then the longest beginning kept, then the first given.
        const std::pair<std::size_t, std::size_t> score{editDistance(word, candidate),
                                                        wanted.size() - sharedBeginning(candidate)};
        // For "door2", "moor2" scores (1, 5) and "door3" (1, 1), so "door3" wins. The strict
        // comparison keeps the first of equals.
        if (nearest == nullptr || score < nearestScore) {
            nearest = &candidate;
            nearestScore = score;
        }
    }
    return nearest == nullptr ? std::string() : *nearest;
}

std::string nearestWithinReach(std::string_view word, std::span<const std::string> candidates) {
    std::string nearest = nearestOf(word, candidates);
    if (!nearest.empty() && editDistance(word, nearest) > std::max<std::size_t>(2, word.size() / 2)) nearest.clear();
    return nearest;
}

} // namespace dz
