#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace CLI {
class App;
}

namespace dz {

struct LaunchOptions;

// The flags of a program: the game's own, and any that the program adds. Only this class sees CLI11, which is slow to
// compile.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& summary, LaunchOptions& launch);
    ~CommandLine();

    void addSwitch(const std::string& name, bool& value, const std::string& help);
    void addText(const std::string& name, const std::string& valueName, std::optional<std::string>& value,
                 const std::string& help);
    // A whole number, 0 or more.
    void addCount(const std::string& name, std::optional<std::uint64_t>& value, const std::string& help);

    // Reads the flags, runs `program` unless they only ask for help or the version, and answers the exit status. A bad
    // flag, and whatever the program throws, becomes one line on stderr, whose sentence then goes to the listener given
    // to `alsoTell`, if any, once the program has ended.
    int run(int argc, const char* const* argv, const std::function<void()>& program);
    void alsoTell(std::function<void(const std::string& sentence)> tell) { tell_ = std::move(tell); }

private:
    std::unique_ptr<CLI::App> parser_;
    std::function<void(const std::string& sentence)> tell_;
};

} // namespace dz
