#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dz::bake {

// A mistake in a content source. The message starts with the file and line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a content source, which remembers where it came from so that it can be blamed.
struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;

    // The words of the line. Double quotes keep spaces inside a word, and "//" starts a comment.
    std::vector<std::string> words() const;
    int toInt(std::string_view word) const;
    double toNumber(std::string_view word) const;
    [[noreturn]] void fail(std::string_view message) const;
};

// Every line of the file, blank ones included, without trailing white space or a byte-order mark in front.
std::vector<SourceLine> readSource(const std::filesystem::path& path);

// Writes a baked file whole or not at all, making its folder if need be.
void writeBaked(const std::filesystem::path& path, std::string_view bytes);

// Runs the body of a baker's main(), turning any error into one line on stderr and a failing exit code.
int runBaker(const std::function<void()>& body);

} // namespace dz::bake
