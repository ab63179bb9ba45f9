#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace dz {

// The two voices of the program: `print` is the developer's running commentary and is silent unless switched on;
// `report` tells of something wrong (a bad map value, a failed write) and is always heard.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    bool isPrinting = false;
    Sink onPrint = [](std::string_view line) { fmt::print("{}\n", line); };
    Sink onReport = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };

    template <class... Args>
    void print(fmt::format_string<Args...> format, const Args&... args) const {
        if (isPrinting) onPrint(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    void report(fmt::format_string<Args...> format, const Args&... args) const {
        onReport(fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

} // namespace dz
