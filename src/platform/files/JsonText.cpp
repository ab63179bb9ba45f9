#include "platform/files/JsonText.h"

#include "platform/core/Counted.h"
#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace dz {
namespace {

using nlohmann::json;

// The line, from 1, of the name of a member that follows `index` others in the text, which is JSON up to it.
std::size_t lineOfName(std::string_view text, std::size_t index) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') ++line;
        if (text[at] != '"') continue;
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            if (text[at] == '\\') ++at;
        }
        const std::size_t next = text.find_first_not_of(" \t\r\n", at + 1);
        if (next != std::string_view::npos && text[next] == ':' && index-- == 0) return line;
    }
    return line;
}

// Builds the value as the library's own reader does, but refuses a list or an object that would lie too deep as soon as
// its bracket opens, before the memory goes, and a name that an object gives twice, where the later would win unseen.
class BoundedReader {
public:
    BoundedReader(json& root, std::string_view text) : root_(root), text_(text) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t /*size*/) { return open(json::object()); }
    bool start_array(std::size_t /*size*/) { return open(json::array()); }
    bool key(json::string_t& name) {
        json& object = *open_.back();
        if (object.contains(name)) {
            throw Failure(fmt::format("\"{}\" is given twice in one object, the second time at line {}: keep one",
                                      excerptOf(name), lineOfName(text_, names_)));
        }
        ++names_;
        member_ = &object[name];
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    template <class Error>
    bool parse_error(std::size_t /*byte*/, const std::string& /*token*/, const Error& error) {
        throw error;
    }

private:
    json* place(json&& value) {
        if (open_.empty()) return &(root_ = std::move(value));
        json& container = *open_.back();
        if (container.is_object()) return &(*member_ = std::move(value));
        return &container.emplace_back(std::move(value));
    }
    bool add(json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(json&& container) {
        if (std::ssize(open_) >= kDeepestJsonNesting) {
            throw Failure(fmt::format("it nests lists and objects more than {} deep", kDeepestJsonNesting));
        }
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::string_view text_;
    std::size_t names_ = 0; // of members read so far
    // The lists and objects around the next value, outermost first. Nothing is added to one while a value inside it is
    // open, so these stay where they are.
    std::vector<json*> open_;
    json* member_ = nullptr;
};

// Where the reader gave up, counted from 1.
std::string placeOf(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, byte - 1);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    return fmt::format("line {}, column {}", std::count(before.begin(), before.end(), '\n') + 1,
                       before.size() - lineStart + 1);
}

// The line and column, in characters, from 1, of the byte `at` (from 0).
std::string characterPlaceOf(std::string_view text, std::size_t at) {
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1;
    const auto column = std::count_if(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                                      [](char byte) { return (byte & 0xC0) != 0x80; });
    return fmt::format("line {}, column {}", std::count(before.begin(), before.end(), '\n') + 1, column + 1);
}

// An editor's curly quote in the text that was open, or had just been closed, where the reader gave up: there it will
// have stood for the straight one that ends the text. Its line and column, in characters, from 1.
std::optional<std::string> curlyQuoteBefore(std::string_view text, std::size_t stop) {
    std::size_t begin = std::string_view::npos;
    std::size_t end = stop;
    bool isInside = false;
    for (std::size_t at = 0; at < std::min(stop, text.size()); ++at) {
        if (isInside && text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            isInside = !isInside;
            if (isInside) begin = at;
            end = isInside ? stop : at;
        }
    }
    if (begin == std::string_view::npos) return std::nullopt;
    const std::string_view string = text.substr(begin, std::min(end, text.size()) - begin);
    std::size_t found = std::string_view::npos;
    for (const std::string_view curly : {"\u201D", "\u201C"})
        found = std::min(found, string.find(curly));
    if (found == std::string_view::npos) return std::nullopt;
    const std::size_t at = begin + found;
    return fmt::format("the curly quote {} at {} stands where a straight \" closes a text: type \" there",
                       text.substr(at, 3), characterPlaceOf(text, at));
}

} // namespace

json parseJson(std::string_view text) {
    if (const auto foreign = foreignEncodingOf(text)) throw Failure(foreign->sentence());
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw Failure("it is empty");
    json root;
    try {
        BoundedReader reader(root, text);
        json::sax_parse(text, &reader);
        return root;
    } catch (const json::parse_error& error) {
        // The reader counts from 1, and past the end when the text stops in the middle.
        if (error.byte > text.size())
            throw Failure(fmt::format("it is cut short after {}", counted(text.size(), "byte")));
        const std::string where =
            fmt::format("it is not valid JSON at {} (byte {})", placeOf(text, error.byte), error.byte);
        if (const auto curly = curlyQuoteBefore(text, error.byte - 1)) throw Failure(where + ": " + *curly);
        // JSON takes no character that does not print inside a text's quotes, as a tab or a line break typed there.
        const auto stop = error.byte > 0 ? static_cast<unsigned char>(text[error.byte - 1]) : ' ';
        if (stop == '\n') throw Failure(where + ": a text is broken across lines there: write its line break as \\n");
        // A comma left after the last entry, as when an entry is taken out or moved to the end.
        if (stop == '}' || stop == ']') {
            const std::size_t before = text.find_last_not_of(" \t\r\n", error.byte - 2);
            if (before != std::string_view::npos && text[before] == ',') {
                throw Failure(fmt::format("{}: the comma at {} stands after the last entry of its {}: take it out",
                                          where, characterPlaceOf(text, before), stop == '}' ? "object" : "list"));
            }
        }
        if (stop < 0x20) {
            throw Failure(fmt::format("{}: it holds U+{:04X} there, which does not print: take it out", where, stop));
        }
        throw Failure(where);
    } catch (const json::exception&) {
        throw Failure("it holds a number too large to read");
    } catch (const std::bad_alloc&) {
        // What the text had built is freed first, so the sentence has room.
        freeJson(root);
        throw Failure("there is not enough memory to read it; close other programs and try again");
    }
}

void freeJson(json& value) noexcept {
    if (!value.is_structured()) return;
    for (json& inner : value)
        freeJson(inner);
    value.clear();
}

} // namespace dz
