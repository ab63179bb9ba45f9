#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dz {

class JsonValue;

// The way from the top of a JSON text to one value: the names of records and the places in lists, from 0.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

// The line, from 1, where the value at `path` stands in `text`, which is JSON: that of its name in a record, or of the
// value itself in a list. Where the path leads nowhere, that of the deepest value on the way that is there.
std::size_t lineOfJsonPath(std::string_view text, const JsonPath& path);

// The value at `path` in `text`, which is JSON, as the file holds it: a number as it is written, a text with its
// escapes as typed and without its quotes. Empty where the path leads nowhere.
std::string typedJsonAt(std::string_view text, const JsonPath& path);

// "worlds[0].levels[1]", and a name that is no word as ["TAP TO START"]. Empty at the top.
std::string nameOfJsonPath(const JsonPath& path);

// A JSON file as the person who edits it sees it. Every value read through it knows its way from the top, so that a
// complaint names the file, the line and the key path, and says what to write, in words of the file's own:
// "settings.json:12: worlds[0].worldName must be a text, not null". Whatever a reader has asked about a record, by
// `has`, `find`, `[]`, `members` or `keep`, counts as a name that the game knows there.
class JsonFile {
public:
    // A text that is no JSON is a Failure that names the file.
    JsonFile(std::string name, std::string text);
    ~JsonFile();
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    JsonValue root() const;

    // A Failure for the first name of a record, in the order of the file, that no reader asked about, with the
    // nearest name that one did: call it once the file has been read.
    void refuseUnknownNames() const;

private:
    friend class JsonValue;
    void ask(const nlohmann::json& record, std::string_view name) const;
    // Each name of the record.
    void askAll(const nlohmann::json& record) const;
    const std::vector<std::string>* askedOf(const nlohmann::json& record) const;

    std::string name_;
    std::string text_;
    std::unique_ptr<nlohmann::json> root_;
    mutable std::map<const nlohmann::json*, std::vector<std::string>> asked_;
};

// One value of a JsonFile, which outlives it.
class JsonValue {
public:
    JsonPath path() const;
    std::size_t line() const;
    // As the file holds it, to quote: see typedJsonAt.
    std::string typed() const;

    bool isRecord() const;
    bool has(std::string_view name) const;
    // The member of a record that must be there; a missing one is refused, with a name of the record that is nearly
    // the same.
    JsonValue operator[](std::string_view name) const;
    std::optional<JsonValue> find(std::string_view name) const;
    // A name that the game knows and keeps, but does not read.
    void keep(std::string_view name) const;
    // Every member of a record whose names are the file's to choose, in the order of the names.
    std::vector<std::pair<std::string, JsonValue>> members() const;
    std::vector<JsonValue> list() const;

    bool flag() const;
    std::string text() const;
    double number() const;
    // A number too large for the game is refused as such, not taken as another.
    int integer(std::int64_t least = std::numeric_limits<int>::min()) const;

    // "must be WANTED, not WHAT IT IS", unless it is right.
    const JsonValue& require(bool isRight, std::string_view wanted) const;
    // "FILE:LINE: PATH WHY", or without the path at the top.
    [[noreturn]] void refuse(std::string_view why) const;
    // "FILE:LINE: PATH: WHY"
    [[noreturn]] void refuseSaying(std::string_view why) const;

private:
    friend class JsonFile;
    // The last step of the way to a value, after the way to the value that holds it, which values along one way share.
    struct Step {
        std::shared_ptr<const Step> before;
        JsonPath::value_type step;
    };

    JsonValue(const JsonFile& file, const nlohmann::json& value, std::shared_ptr<const Step> way);
    JsonValue at(const nlohmann::json& value, JsonPath::value_type step) const;

    // Refused when read, as "missing", once the reader says what form it wants.
    [[noreturn]] void refuseMissing(std::string_view wanted) const;

    const JsonFile* file_;
    const nlohmann::json* value_;
    std::shared_ptr<const Step> way_; // none at the top
    // For a member that the record lacks: set, with what the record holds that is nearly it, if anything.
    std::optional<std::string> missing_;
};

} // namespace dz
