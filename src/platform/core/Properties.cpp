/*
 * Answers questions about named values that may be typed or written as text. The questions go
 * through `find`, which also notes the name in the record given to `watch`, while `set` notes what
 * code wrote. Some pass the result of `find` straight to `std::get_if`, which yields null for a
 * missing name just as for a value of another type.
 */
#include "platform/core/Properties.h"

#include "platform/core/TextRows.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace dz {

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes no leading plus, so "+5" is cut to "5".
    if (text.starts_with('+')) text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "5px", is refused, and so are "inf" and "nan", which `from_chars`
    // reads as numbers.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

bool Properties::has(std::string_view name) const {
    const Value* value = find(name);
    // Variants holding different types are never equal, so the number 0 and the text "false" both
    // count as present.
    return value != nullptr && *value != Value(false);
}

std::optional<double> Properties::number(std::string_view name) const {
    const Value* value = find(name);
    if (const auto* typed = std::get_if<double>(value); typed != nullptr && std::isfinite(*typed)) return *typed;
    if (const auto* written = std::get_if<std::string>(value)) return parseNumber(*written);
    return {};
}

std::optional<int> Properties::integer(std::string_view name) const {
    const std::optional<double> value = number(name);
    // This check must come before the cast, which is undefined for a value out of range. The cast
    // cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!value || std::abs(*value) > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(*value);
}

std::optional<std::string> Properties::text(std::string_view name) const {
    const Value* value = find(name);
    if (value == nullptr) return {};
    if (const auto* written = std::get_if<std::string>(value)) return *written;
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

std::string Properties::text(std::string_view name, std::string_view fallback) const {
    // Asked once and copied once: most properties are texts, and this is asked of every object as a map loads.
    const Value* value = find(name);
    if (value == nullptr) return std::string(fallback);
    if (const auto* written = std::get_if<std::string>(value)) return *written;
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

bool Properties::isTrueText(std::string_view name) const {
    const auto* written = std::get_if<std::string>(find(name));
    return written != nullptr && *written == "true";
}

bool Properties::isTrueBoolean(std::string_view name) const {
    const auto* typed = std::get_if<bool>(find(name));
    return typed != nullptr && *typed;
}

const Properties::Value* Properties::find(std::string_view name) const {
    // A name already written is not noted, but one asked before it is written stays in `asked`.
    if (asks_ != nullptr && !asks_->written.contains(name)) asks_->asked.emplace(name);
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void Properties::set(std::string_view name, Value value) {
    if (asks_ != nullptr) asks_->written.emplace(name);
    values_.insert_or_assign(std::string(name), std::move(value));
}

void Properties::erase(std::string_view name) {
    if (const auto found = values_.find(name); found != values_.end()) values_.erase(found);
}

} // namespace dz
