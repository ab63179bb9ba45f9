#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace dz {

// The names that code asks of watched properties, apart from those that it wrote there itself: how a test finds a read
// of a name that no declaration of the map's objects names.
struct PropertyAsks {
    std::set<std::string, std::less<>> asked;
    std::set<std::string, std::less<>> written;
};
// By what was watched.
using AskLedger = std::map<std::string, PropertyAsks, std::less<>>;

// The named values of a map, layer, tile or object. A file may give a value as text or typed, and some switches count
// by presence while others need the text "true", so each way of asking has its own function.
class Properties {
public:
    using Value = std::variant<std::string, double, bool>;
    using Map = std::map<std::string, Value, std::less<>>;

    Properties() = default;
    Properties(std::initializer_list<Map::value_type> values) : values_(values) {}

    // Present with any value but the boolean false. The text "false" counts as set.
    bool has(std::string_view name) const;
    // A finite number, or a text that reads as one.
    std::optional<double> number(std::string_view name) const;
    double number(std::string_view name, double fallback) const { return number(name).value_or(fallback); }
    // The number without its fraction; absent if it does not fit an int.
    std::optional<int> integer(std::string_view name) const;
    int integer(std::string_view name, int fallback) const { return integer(name).value_or(fallback); }
    // Any value in its text form; whole numbers have no fraction.
    std::optional<std::string> text(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback) const;
    // Exactly the text "true".
    bool isTrueText(std::string_view name) const;
    // Exactly the boolean true.
    bool isTrueBoolean(std::string_view name) const;

    const Value* find(std::string_view name) const;
    void set(std::string_view name, Value value);
    void erase(std::string_view name);
    const Map& all() const { return values_; }

    // From now on every name asked goes to `asks`, which must outlive these properties and their copies.
    void watch(PropertyAsks* asks) { asks_ = asks; }

    friend bool operator==(const Properties& one, const Properties& other) { return one.values_ == other.values_; }

private:
    Map values_;
    PropertyAsks* asks_ = nullptr;
};

// The text as a finite number, blanks around it allowed.
std::optional<double> parseNumber(std::string_view text);

} // namespace dz
