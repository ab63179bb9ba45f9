/*
 * Prints a value to the log as a tree, one line per entry. `print_r` prints the root and its
 * braces, and `walk` recurses into the records below it. All levels of one call share a set of
 * records already met, which is what ends the recursion when a record contains itself.
 */
#include "app/DebugDump.h"

#include "platform/core/Log.h"

#include <set>

namespace dz {
namespace {

// Beyond the length of the key.
constexpr std::size_t kEntriesIndent = 8;
// Two less than the entries, so the brace sits just left of them: under a 4-letter key at indent
// 2, entries start at column 14 and the brace at 12.
constexpr std::size_t kClosingIndent = 6;

struct TextForm {
    std::string operator()(const DebugRecord* record) const {
        return fmt::format("record: {}", static_cast<const void*>(record));
    }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

// Null for a plain value.
const DebugRecord* recordIn(const DebugValue& value) {
    // A null record pointer also comes out as null here, so it prints as a plain line and is never
    // walked.
    const auto* record = std::get_if<const DebugRecord*>(&value);
    return record != nullptr ? *record : nullptr;
}

void walk(const Log& log, const DebugRecord& record, const std::string& indent, std::set<const DebugRecord*>& walked) {
    const std::string identity = TextForm{}(&record);
    // Records stay in the set after their branch is done, so one that merely appears twice,
    // without any loop, is also cut short.
    if (!walked.insert(&record).second) return log.print("{}*{}", indent, identity);
    for (const auto& [key, value] : record.entries) {
        if (const DebugRecord* inner = recordIn(value)) {
            // The line names the record that holds the entry.
            log.print("{}[{}] => {} {{", indent, key, identity);
            walk(log, *inner, indent + std::string(key.size() + kEntriesIndent, ' '), walked);
            log.print("{}}}", indent + std::string(key.size() + kClosingIndent, ' '));
        } else {
            const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
            log.print("{}[{}] => {}{}{}", indent, key, quote, std::visit(TextForm{}, value), quote);
        }
    }
}

} // namespace

void print_r(const Log& log, const DebugValue& value) {
    const std::string text = std::visit(TextForm{}, value);
    if (const DebugRecord* record = recordIn(value)) {
        std::set<const DebugRecord*> walked;
        log.print("{} {{", text);
        walk(log, *record, "  ", walked);
        log.print("}}");
    } else {
        log.print("  {}", text);
    }
    log.print("");
}

} // namespace dz
