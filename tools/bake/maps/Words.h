#pragma once

#include "common/SourceFile.h"
#include "maps/Cells.h"

#include <fmt/core.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <utility>

// The small forms that level, kind and tileset sources share.
namespace dz::bake {

using Settings = std::map<std::string, std::string, std::less<>>;

// Reads words of the form key=value. A key alone means key=true.
Settings readSettings(const SourceLine& line, std::span<const std::string> words);

// Removes a setting and returns its value.
std::optional<std::string> take(Settings& settings, std::string_view key);

// Fails if a setting is left that nobody took.
void expectAllTaken(const SourceLine& line, const Settings& settings);

std::vector<std::string> splitAt(std::string_view text, char separator);

// Reads "3,4.5" or "48x60", by the separator given.
std::pair<double, double> readPair(const SourceLine& line, std::string_view word, char separator);
Cell readWholePair(const SourceLine& line, std::string_view word, char separator);

template <class Choice>
Choice readChoice(const SourceLine& line, std::string_view word,
                  std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    std::string known;
    for (const auto& [name, choice] : choices) {
        if (name == word) return choice;
        known += fmt::format(" {}", name);
    }
    line.fail(fmt::format("found \"{}\", expected one of:{}", word, known));
}

} // namespace dz::bake
