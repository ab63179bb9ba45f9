/*
 * Reads the text sources of the bake tools and writes their results. readSource turns a file into
 * numbered lines, words splits one line, and toInt and toNumber convert a word. Mistakes are
 * thrown with file and line through fail, and runBaker turns them into a printed message and an
 * exit code.
 */
#include "common/SourceFile.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <fstream>

namespace dz::bake {
namespace {

template <class Number>
Number parse(const SourceLine& line, std::string_view word, std::string_view expected) {
    // std::from_chars does not accept a leading plus.
    const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole word must be used up, so "12px" is refused, as are an empty word and a number out
    // of range.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        line.fail(fmt::format("expected {}, found \"{}\"", expected, word));
    }
    return value;
}

} // namespace

// Quotes keep spaces within a word and are dropped: a"b c"d gives ab cd, and "" gives an empty
// word.
std::vector<std::string> SourceLine::words() const {
    std::vector<std::string> found;
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only at the start of a word does // begin a remark, so a//b stays whole.
        if (!inWord && text.compare(i, 2, "//") == 0) break;
        if (!inQuotes && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            inWord = false;
            continue;
        }
        if (!inWord) found.emplace_back();
        inWord = true;
        if (text[i] == '"') {
            inQuotes = !inQuotes;
        } else {
            found.back() += text[i];
        }
    }
    if (inQuotes) fail("a quote is left open");
    return found;
}

int SourceLine::toInt(std::string_view word) const {
    return parse<int>(*this, word, "a whole number");
}

double SourceLine::toNumber(std::string_view word) const {
    return parse<double>(*this, word, "a number");
}

void SourceLine::fail(std::string_view message) const {
    throw SourceError(fmt::format("{}:{}: {}", file, number, message));
}

std::vector<SourceLine> readSource(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw SourceError(fmt::format("{}: cannot be read", path.string()));
    std::vector<SourceLine> lines;
    for (std::string text; std::getline(in, text);) {
        // Some editors put a byte-order mark in front of a UTF-8 text.
        if (lines.empty() && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        // Also removes the \r of Windows line ends. A blank line becomes empty but is kept, so the
        // numbers match the file.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        lines.push_back({path.string(), static_cast<int>(lines.size()) + 1, text});
    }
    return lines;
}

void writeBaked(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path partial = path.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a failed write shows in the check below, before the
    // rename replaces the earlier result.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    std::filesystem::rename(partial, path);
}

int runBaker(const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace dz::bake
