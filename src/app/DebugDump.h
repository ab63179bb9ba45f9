#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dz {

class Log;
struct DebugRecord;

// A record is referred to, not held, so it may appear twice or inside itself.
using DebugValue = std::variant<bool, int, double, std::string, const DebugRecord*>;

struct DebugRecord {
    std::vector<std::pair<std::string, DebugValue>> entries;
};

// Prints a value as an indented tree, in debug mode. A record met again is marked with "*" and not walked again.
//
//     const DebugRecord purse{{{"parts", hero.scrap}, {"pose", hero.sequence()}}};
//     print_r(app.log(), &purse);
void print_r(const Log& log, const DebugValue& value);

} // namespace dz
