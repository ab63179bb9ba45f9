/*
 * Splits the words of source lines into settings and number pairs and reports malformed ones
 * through their line; a reader calls readSettings, then take for the keys it knows, and
 * expectAllTaken last.
 */
#include "maps/Words.h"

namespace dz::bake {
namespace {

std::vector<std::string> twoParts(const SourceLine& line, std::string_view word, char separator) {
    // "48" gives one part and "1x2x3" gives three, and both are refused.
    std::vector<std::string> parts = splitAt(word, separator);
    if (parts.size() != 2) line.fail(fmt::format("expected two numbers like 3{}4, found \"{}\"", separator, word));
    return parts;
}

} // namespace

Settings readSettings(const SourceLine& line, std::span<const std::string> words) {
    Settings settings;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        // The first equals sign divides, so a=b=c gives the key a the value b=c.
        if (!settings.emplace(key, equals == std::string::npos ? "true" : word.substr(equals + 1)).second) {
            line.fail(fmt::format("\"{}\" is given twice", key));
        }
    }
    return settings;
}

std::optional<std::string> take(Settings& settings, std::string_view key) {
    const auto found = settings.find(key);
    if (found == settings.end()) return std::nullopt;
    // extract unlinks the entry, so what stays in settings is what nobody has asked for yet.
    return std::move(settings.extract(found).mapped());
}

void expectAllTaken(const SourceLine& line, const Settings& settings) {
    if (!settings.empty()) line.fail(fmt::format("\"{}\" means nothing here", settings.begin()->first));
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    // Starting with one empty part means that the result is never empty: "a,,b" gives a, an empty
    // part and b.
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

std::pair<double, double> readPair(const SourceLine& line, std::string_view word, char separator) {
    const auto parts = twoParts(line, word, separator);
    return {line.toNumber(parts[0]), line.toNumber(parts[1])};
}

Cell readWholePair(const SourceLine& line, std::string_view word, char separator) {
    const auto parts = twoParts(line, word, separator);
    return {line.toInt(parts[0]), line.toInt(parts[1])};
}

} // namespace dz::bake
