/*
 * Turns a JSON text into a tree and hands out values that remember the way they were reached, so
 * that a wrong or missing value is refused with the file's name, line and path. The tree holds no
 * positions: a line, or a value as typed, is found by walking the text again along the path. Each
 * lookup by name is also noted against its record. Once the reader has asked for everything it
 * knows, `refuseUnknownNames` compares those notes with the tree and refuses the earliest name
 * that nobody asked for.
 */
#include "platform/files/JsonFile.h"

#include "platform/core/Failure.h"
#include "platform/core/Nearest.h"
#include "platform/core/TextRows.h"
#include "platform/core/Utf8.h"
#include "platform/files/JsonText.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace dz {
namespace {

using nlohmann::json;

// Walks a text that has been read as JSON already, so it need not look out for mistakes.
class Walk {
public:
    // A byte order mark is neither a blank nor a bracket, so the first `take` would fail on it.
    // The view is not a copy: the text must outlive the walk.
    explicit Walk(std::string_view text) : text_(withoutByteOrderMark(text)) {}

    std::size_t line() const { return line_; }

    // Line breaks are counted here and nowhere else. That is enough, because JSON allows a raw
    // line break only between tokens; within a string it has to be written as an escape.
    void blank() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }
    // Blanks are passed even when the sign is not there, so a failed `take` may still move the
    // line on to that of the next token.
    bool take(char sign) {
        blank();
        if (at_ >= text_.size() || text_[at_] != sign) return false;
        ++at_;
        return true;
    }
    // The text of a string as JSON reads it, its escapes undone.
    std::string string() {
        blank();
        std::string read;
        ++at_; // the opening quote
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] != '\\') {
                read += text_[at_++];
                continue;
            }
            // Steps over the backslash to the letter after it, and the next line steps over that
            // too, so `unicodeEscape` starts at its first hexadecimal digit. An escaped quote is
            // consumed here and cannot end the loop.
            const char escaped = text_.at(++at_);
            ++at_;
            switch (escaped) {
            case 'n': read += '\n'; break;
            case 't': read += '\t'; break;
            case 'r': read += '\r'; break;
            case 'b': read += '\b'; break;
            case 'f': read += '\f'; break;
            case 'u': read += unicodeEscape(); break;
            default: read += escaped;
            }
        }
        ++at_; // the closing quote
        return read;
    }
    // The value that follows as the file holds it, a text with its quotes and escapes.
    std::string_view typedValue() {
        blank();
        const std::size_t begin = at_;
        skipValue();
        return text_.substr(begin, at_ - begin);
    }
    // Ends directly behind the value, before any blank or comma, which is what lets `typedValue`
    // cut out exactly the value. Lists and records call this again for what they hold, one call
    // deeper for each level of nesting.
    void skipValue() {
        blank();
        if (at_ >= text_.size()) return;
        const char first = text_[at_];
        if (first == '"') {
            string();
        } else if (first == '{' || first == '[') {
            ++at_;
            const char close = first == '{' ? '}' : ']';
            // An empty list or record ends here, since the loop below expects at least one entry.
            if (take(close)) return;
            do {
                if (first == '{') {
                    string();
                    take(':');
                }
                skipValue();
            } while (take(','));
            take(close);
        } else {
            // A number, true, false or null has no closing sign of its own, so it runs up to
            // whatever may follow a value.
            while (at_ < text_.size() && std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos)
                ++at_;
        }
    }

private:
    std::string unicodeEscape() {
        const auto hex = [this] {
            const unsigned value = std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16);
            at_ += 4;
            return value;
        };
        char32_t code = hex();
        if (code >= 0xD800 && code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
            at_ += 2;
            code = 0x10000 + ((code - 0xD800) << 10) + (hex() - 0xDC00);
        }
        // Encodes the code as UTF-8, six bits to each byte after the first. U+00E9 becomes C3 A9:
        // 0xC0 with the upper bits 3, then 0x80 with the lower bits 0x29.
        std::string bytes;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | code >> 6);
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | code >> 12);
            bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | code >> 18);
            bytes += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
        return bytes;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    // Counted from 1, as editors do.
    std::size_t line_ = 1;
};

// Tells whether a name can stand in a path without quotes. An empty name cannot, as it would leave
// nothing to see.
bool isWord(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
    });
}

// What the value is, quoted as `typed`, its text in the file.
std::string kindOf(const json& value, std::string_view typed) {
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: return fmt::format("the text \"{}\"", excerptOf(typed));
    case json::value_t::object: return "a record";
    case json::value_t::array: return "a list";
    default: return fmt::format("the number {}", typed);
    }
}

} // namespace

// Follows the path one step at a time, skipping the values before each step's target. Where the
// path cannot be followed to its end, the answer is the line at which the walk stopped: for a name
// that a filled record lacks, that of its closing brace.
std::size_t lineOfJsonPath(std::string_view text, const JsonPath& path) {
    Walk walk(text);
    walk.blank();
    for (const auto& step : path) {
        bool isFound = false;
        if (const auto* name = std::get_if<std::string>(&step)) {
            if (!walk.take('{') || walk.take('}')) return walk.line();
            do {
                walk.blank();
                // Taken before the name is read, as the walk may pass line breaks between the name
                // and its value.
                const std::size_t line = walk.line();
                const bool isIt = walk.string() == *name;
                walk.take(':');
                if (isIt) {
                    walk.blank();
                    // The name's line, where the value begins on another.
                    if (&step == &path.back()) return line;
                    isFound = true;
                    break;
                }
                walk.skipValue();
            } while (walk.take(','));
        } else {
            if (!walk.take('[') || walk.take(']')) return walk.line();
            std::size_t index = 0;
            do {
                walk.blank();
                if (index++ == std::get<std::size_t>(step)) {
                    isFound = true;
                    break;
                }
                walk.skipValue();
            } while (walk.take(','));
        }
        if (!isFound) return walk.line();
    }
    // Reached with an empty path or one that ends in an index: the line is that on which the value
    // itself begins.
    walk.blank();
    return walk.line();
}

// Gives a number just as it was written, such as 1.50, which the parsed value could not. A text
// loses its outer quotes but keeps its escapes. A path that leads nowhere gives an empty string.
std::string typedJsonAt(std::string_view text, const JsonPath& path) {
    Walk walk(text);
    for (const auto& step : path) {
        bool isFound = false;
        if (const auto* name = std::get_if<std::string>(&step)) {
            if (!walk.take('{') || walk.take('}')) return {};
            do {
                isFound = walk.string() == *name;
                walk.take(':');
                if (isFound) break;
                walk.skipValue();
            } while (walk.take(','));
        } else {
            if (!walk.take('[') || walk.take(']')) return {};
            std::size_t index = 0;
            do {
                isFound = index++ == std::get<std::size_t>(step);
                if (isFound) break;
                walk.skipValue();
            } while (walk.take(','));
        }
        if (!isFound) return {};
    }
    std::string_view typed = walk.typedValue();
    if (typed.size() >= 2 && typed.front() == '"') typed = typed.substr(1, typed.size() - 2);
    return std::string(typed);
}

// The path of "levels", 2 and "max size" becomes levels[2]["max size"]. The path of the root
// becomes an empty string, for which callers have their own wording.
std::string nameOfJsonPath(const JsonPath& path) {
    std::string name;
    for (const auto& step : path) {
        if (const auto* index = std::get_if<std::size_t>(&step)) {
            name += fmt::format("[{}]", *index);
        } else if (const std::string& key = std::get<std::string>(step); isWord(key)) {
            name += (name.empty() ? "" : ".") + key;
        } else {
            name += fmt::format("[\"{}\"]", excerptOf(key));
        }
    }
    return name;
}

JsonFile::JsonFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
    try {
        root_ = std::make_unique<json>(parseJson(text_));
    } catch (const Failure& failure) {
        // The parser knows nothing of the file, so its message gets the name in front here.
        throw Failure(fmt::format("{}: {}", name_, failure.what()));
    }
}

JsonFile::~JsonFile() {
    if (root_) freeJson(*root_);
}

// The value points into this file and its tree, so neither it nor anything reached from it may
// outlive the file.
JsonValue JsonFile::root() const {
    return {*this, *root_, {}};
}

// Records are told apart by their address in the tree, so the tree must stay as it was parsed. A
// name is noted whether or not the record has it: those it lacks later serve as suggestions.
void JsonFile::ask(const json& record, std::string_view name) const {
    std::vector<std::string>& names = asked_[&record];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

void JsonFile::askAll(const json& record) const {
    // Makes an entry even for a record without members, which marks it as one that was looked at.
    std::vector<std::string>& names = asked_[&record];
    // The names of a record differ, so none need be looked for among those of a record asked about for the first time.
    const bool isFirst = names.empty();
    names.reserve(names.size() + record.size());
    for (const auto& [name, member] : record.items()) {
        if (isFirst || std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    }
}

const std::vector<std::string>* JsonFile::askedOf(const json& record) const {
    const auto found = asked_.find(&record);
    return found == asked_.end() ? nullptr : &found->second;
}

// To be called after all reading is done, since a name not yet asked for counts as unknown. Lists
// are always searched, but a record that nobody asked about is passed over with all that it holds.
void JsonFile::refuseUnknownNames() const {
    struct Unknown {
        std::size_t line;
        const json* record;
        JsonPath path; // of the name
    };
    std::optional<Unknown> first;
    JsonPath path;
    // Takes itself as a parameter because a lambda cannot call itself by name. `path` is shared by
    // all levels, so each push is undone before the next member.
    const auto visit = [&](const auto& self, const json& value) -> void {
        if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index) {
                path.emplace_back(index);
                self(self, value[index]);
                path.pop_back();
            }
            return;
        }
        const std::vector<std::string>* asked = value.is_object() ? askedOf(value) : nullptr;
        if (asked == nullptr) return;
        for (const auto& [name, member] : value.items()) {
            path.emplace_back(name);
            if (std::find(asked->begin(), asked->end(), name) != asked->end()) {
                // The members come sorted by name, not in the order of the file, so the earliest
                // has to be found by comparing lines.
                self(self, member);
            } else if (const std::size_t line = lineOfJsonPath(text_, path); !first || line < first->line) {
                first = Unknown{line, &value, path};
            }
            path.pop_back();
        }
    };
    visit(visit, *root_);
    if (!first) return;
    // Copied before the step that holds it is removed from the path.
    const std::string name = std::get<std::string>(first->path.back());
    first->path.pop_back();
    const std::string where = first->path.empty() ? "at the top" : "in " + nameOfJsonPath(first->path);
    // A name that the record gives already is not what this one was meant to be.
    std::vector<std::string> lacked;
    // With "width" and "height" asked for and "width" and "heigth" given, only "height" is left to
    // suggest. The entry is sure to exist, as unknown names are only found in records that have
    // one.
    for (const std::string& asked : *askedOf(*first->record)) {
        if (!first->record->contains(asked)) lacked.push_back(asked);
    }
    const std::string nearest = nearestWithinReach(name, lacked);
    throw Failure(fmt::format(
        "{}:{}: the game knows no \"{}\" {}: {}", name_, first->line, excerptOf(name), where,
        nearest.empty()
            ? std::string("take it out")
            : fmt::format("write \"{}\", the nearest name that it knows, or take it out", excerptOf(nearest))));
}

JsonValue::JsonValue(const JsonFile& file, const json& value, std::shared_ptr<const Step> way)
    : file_(&file), value_(&value), way_(std::move(way)) {}

// Each step points back to the one before it, so values from the same record share the way to it,
// and a whole path is put together only when a message needs one.
JsonValue JsonValue::at(const json& value, JsonPath::value_type step) const {
    return {*file_, value, std::make_shared<const Step>(Step{way_, std::move(step)})};
}

JsonPath JsonValue::path() const {
    JsonPath path;
    for (const Step* step = way_.get(); step != nullptr; step = step->before.get())
        path.push_back(step->step);
    // The steps were gathered from the value back to the root.
    std::reverse(path.begin(), path.end());
    return path;
}

std::size_t JsonValue::line() const {
    return lineOfJsonPath(file_->text_, path());
}

std::string JsonValue::typed() const {
    if (missing_) refuseMissing("");
    return typedJsonAt(file_->text_, path());
}

bool JsonValue::isRecord() const {
    if (missing_) refuseMissing("");
    return value_->is_object();
}

// Notes the name even when the answer is false, so that asking is enough to make an optional name
// known.
bool JsonValue::has(std::string_view name) const {
    if (missing_) refuseMissing("");
    if (!value_->is_object()) return false;
    file_->ask(*value_, name);
    return value_->contains(name);
}

std::optional<JsonValue> JsonValue::find(std::string_view name) const {
    // Also refuses a missing value, and says then that it is missing rather than that it is null.
    require(value_->is_object(), "a record in braces { }");
    file_->ask(*value_, name);
    const auto found = value_->find(name);
    if (found == value_->end()) return std::nullopt;
    return at(*found, std::string(name));
}

// An absent name does not fail here. The value returned carries the hint in `missing_`, and the
// first attempt to read it throws.
JsonValue JsonValue::operator[](std::string_view name) const {
    if (auto found = find(name)) return std::move(*found);
    // A name mistyped in the file is the likeliest reason.
    std::vector<std::string> present;
    for (const auto& entry : value_->items())
        present.push_back(entry.key());
    const std::string nearest = nearestOf(name, present);
    std::string hint;
    // Two edits are allowed for names of up to eleven letters, then one for every four: three for
    // a name of twelve.
    if (!nearest.empty() && editDistance(name, nearest) <= std::max<std::size_t>(2, name.size() / 4)) {
        JsonPath written = this->path();
        written.emplace_back(nearest);
        hint = fmt::format(", and \"{}\" at line {} is nearly that: write it \"{}\"", excerptOf(nearest),
                           lineOfJsonPath(file_->text_, written), excerptOf(std::string(name)));
    }
    // Refused as it is read, when the form that it must have is known.
    static const json kMissing;
    JsonValue missing = at(kMissing, std::string(name));
    missing.missing_ = hint;
    return missing;
}

void JsonValue::refuseMissing(std::string_view wanted) const {
    JsonPath path = this->path();
    const std::string name = nameOfJsonPath(path);
    // The missing name has no place in the text, so the line given is that of the record that
    // should hold it. There is always a step to remove, as only `operator[]` makes missing values,
    // and it adds one.
    path.pop_back();
    const std::string where = path.empty() ? "at the top" : "in " + nameOfJsonPath(path);
    const std::string mend = !missing_->empty() ? std::string()
                             : wanted.empty()   ? fmt::format(": add it {}", where)
                                                : fmt::format(": add it {}, with {} as its value", where, wanted);
    throw Failure(fmt::format("{}:{}: {} is missing{}{}", file_->name_, lineOfJsonPath(file_->text_, path), name,
                              *missing_, mend));
}

// Makes a name known without reading its value, so that `refuseUnknownNames` lets it stand.
// Records inside that value stay unchecked unless they are asked about too.
void JsonValue::keep(std::string_view name) const {
    if (missing_) refuseMissing("");
    if (value_->is_object()) file_->ask(*value_, name);
}

// For records whose names are data: all of them count as asked for, and none is refused later.
// They come sorted by name, not in the file's order.
std::vector<std::pair<std::string, JsonValue>> JsonValue::members() const {
    require(value_->is_object(), "a record in braces { }");
    file_->askAll(*value_);
    std::vector<std::pair<std::string, JsonValue>> members;
    members.reserve(value_->size());
    for (const auto& [name, member] : value_->items())
        members.emplace_back(name, at(member, name));
    return members;
}

std::vector<JsonValue> JsonValue::list() const {
    require(value_->is_array(), "a list in brackets [ ]");
    std::vector<JsonValue> entries;
    for (std::size_t index = 0; index < value_->size(); ++index)
        entries.push_back(at((*value_)[index], index));
    return entries;
}

bool JsonValue::flag() const {
    return require(value_->is_boolean(), "true or false").value_->get<bool>();
}

std::string JsonValue::text() const {
    return require(value_->is_string(), "a text in quotes").value_->get<std::string>();
}

// Whole numbers are taken too; beyond 2^53 they may be rounded.
double JsonValue::number() const {
    return require(value_->is_number(), "a number").value_->get<double>();
}

int JsonValue::integer(std::int64_t least) const {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    // Goes by how the number is written: 3.0 is refused, though its value is whole.
    require(value_->is_number_integer(), "a whole number");
    // The parser stores numbers without a minus sign as unsigned. They are compared as such,
    // because 18446744073709551615 would turn into -1 as a signed number and pass for a small one.
    const bool fits = value_->is_number_unsigned()
                          ? value_->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost)
                          : value_->get<std::int64_t>() >= least && value_->get<std::int64_t>() <= kMost;
    return require(fits, fmt::format("a whole number from {} to {}", least, kMost)).value_->get<int>();
}

// Callers work out `isRight` before a missing value is noticed, so it may only be a check that a
// null value withstands. The text is walked for `typed` only on failure, which keeps good values
// cheap. Returning the value lets the reading follow in the same expression.
const JsonValue& JsonValue::require(bool isRight, std::string_view wanted) const {
    if (missing_) refuseMissing(wanted);
    if (!isRight) refuse(fmt::format("must be {}, not {}", wanted, kindOf(*value_, typed())));
    return *this;
}

void JsonValue::refuse(std::string_view why) const {
    const std::string path = nameOfJsonPath(this->path());
    throw Failure(fmt::format("{}:{}: {}{}{}", file_->name_, line(), path, path.empty() ? "" : " ", why));
}

// Differs from `refuse` in the colon after the path: there `why` continues a sentence that begins
// with the path, here it is a sentence of its own.
void JsonValue::refuseSaying(std::string_view why) const {
    const std::string path = nameOfJsonPath(this->path());
    throw Failure(fmt::format("{}:{}: {}{}{}", file_->name_, line(), path, path.empty() ? "" : ": ", why));
}

} // namespace dz
