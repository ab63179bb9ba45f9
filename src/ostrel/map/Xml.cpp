/*
 * Parses text into a tree of elements and converts between plain and escaped text. parseXmlText
 * goes from tag to tag with nextTag and keeps a stack of open elements; an opening tag pushes one,
 * with its attributes read by parseArgs, and a closing tag moves the top one into its parent. Text
 * and attribute values both pass through fromXmlString. The bottom of the stack is a nameless
 * holder that receives the document's element.
 */
#include "ostrel/map/Xml.h"

#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace dz::ostrel {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n\f\v";
// The holder at the bottom of the stack is not counted: 64 elements may be open within each other,
// and the 65th is refused.
constexpr std::size_t kDeepestNesting = 64;
// Counted from just after the "&" and including the ";", so a lone ampersand does not set off a
// search through the rest of a long text.
constexpr std::size_t kLongestReference = 12;

struct Entity {
    std::string_view name;
    char character;
};
constexpr std::array<Entity, 5> kEntities{{{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A code up to 255 is that one byte; a larger one is written as UTF-8.
std::string bytesOf(unsigned code) {
    const auto byte = [](unsigned bits) { return static_cast<char>(bits); };
    const auto tail = [&](int shift) { return byte(0x80 | (code >> shift & 0x3F)); };
    // This mirrors toXmlString, which writes one reference for each byte. The bytes C3 A9 become
    // "&#xC3;&#xA9;" and come back as the same two bytes; as UTF-8 each would turn into two.
    if (code <= 0xFF) return {byte(code)};
    if (code <= 0x7FF) return {byte(0xC0 | code >> 6), tail(0)};
    // For example 0x20AC gives E2, 82, AC.
    if (code <= 0xFFFF) return {byte(0xE0 | code >> 12), tail(6), tail(0)};
    return {byte(0xF0 | code >> 18), tail(12), tail(6), tail(0)};
}

// `name` is what stands between "&" and ";".
std::optional<std::string> meaningOf(std::string_view name) {
    for (const Entity& entity : kEntities) {
        if (name == entity.name) return std::string(1, entity.character);
    }
    if (!name.starts_with('#')) return {};
    const bool isHex = name.starts_with("#x");
    name.remove_prefix(isHex ? 2 : 1);
    unsigned code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code, isHex ? 16 : 10);
    constexpr unsigned kLargestCode = 0x10FFFF;
    // The whole name has to be a number: "#12z" stops early, "#" has no digits, and an overflow
    // sets the error. All of them give no meaning, and the caller then leaves the text as it
    // stands.
    if (error != std::errc{} || end != name.data() + name.size() || code > kLargestCode) return {};
    return bytesOf(code);
}

// The views point into the parsed text and hold only as long as it does.
struct Tag {
    std::size_t start = 0;
    std::size_t end = 0; // just after the ">"
    std::string_view name;
    std::string_view attributes;
    bool isClosing = false;
    bool isSelfClosing = false;
};

std::optional<Tag> nextTag(std::string_view text, std::size_t from) {
    for (std::size_t start = text.find('<', from); start != kNone; start = text.find('<', start + 1)) {
        const bool isClosing = text.substr(start).starts_with("</");
        const std::size_t nameStart = start + (isClosing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < text.size() && (isLetterOrDigit(text[nameEnd]) || text[nameEnd] == ':'))
            ++nameEnd;
        // A "<" with no name after it, as in "<?xml", "<!--" or "a < b", starts no tag; the search
        // goes on behind it and the stretch counts as text.
        if (nameEnd == nameStart) continue;
        const std::size_t close = text.find('>', nameEnd);
        // With no ">" from here on, no later "<" could be completed either.
        if (close == kNone) break;
        return Tag{start,
                   close + 1,
                   text.substr(nameStart, nameEnd - nameStart),
                   text.substr(nameEnd, close - nameEnd),
                   isClosing,
                   text[close - 1] == '/'};
    }
    return {};
}

void closeInnermost(std::vector<XmlElement>& open, std::string_view name) {
    // A size of 1 means that only the holder is left, which no tag may close.
    if (open.size() == 1) throw Failure(fmt::format("XmlParser: nothing to close with {}", name));
    if (open.back().name != name) {
        throw Failure(fmt::format("XmlParser: trying to close {} with {}", open.back().name, name));
    }
    // Taken off the stack before it is added, because the parent is the new top. An element thus
    // joins its parent when it closes, complete with its own children.
    XmlElement closed = std::move(open.back());
    open.pop_back();
    open.back().child.push_back(std::move(closed));
}

} // namespace

// The pointer leads into `child` and is no longer valid once that list changes.
const XmlElement* XmlElement::find(std::string_view childName) const {
    const auto found = std::find_if(child.begin(), child.end(), [&](const auto& one) { return one.name == childName; });
    return found == child.end() ? nullptr : &*found;
}

XmlElement parseXmlText(std::string_view text) {
    if (const auto foreign = foreignEncodingOf(text)) throw Failure("XmlParser: " + foreign->sentence());
    std::vector<XmlElement> open(1);
    std::size_t position = 0;
    while (const std::optional<Tag> tag = nextTag(text, position)) {
        const std::string_view between = text.substr(position, tag->start - position);
        // A stretch of nothing but blanks is dropped; any other is added whole, its outer blanks
        // included. In "<a><b/>x</a>" the "x" goes to a, since b has already closed.
        if (between.find_first_not_of(kBlanks) != kNone) open.back().value += fromXmlString(between);
        position = tag->end;

        if (!tag->isClosing) {
            if (open.size() > kDeepestNesting) throw Failure("XmlParser: elements are nested too deeply");
            open.push_back({.name = std::string(tag->name), .properties = parseArgs(tag->attributes)});
        }
        // A self-closing tag was pushed just above and closes at once, so it takes the same path
        // as an empty pair of tags.
        if (tag->isClosing || tag->isSelfClosing) closeInnermost(open, tag->name);
    }
    if (open.size() > 1) throw Failure(fmt::format("XmlParser: unclosed {}", open.back().name));
    if (open.front().child.empty()) throw Failure("XmlParser: there is no element");
    // Further elements beside the first are ignored, as is text outside it.
    return std::move(open.front().child.front());
}

Properties parseArgs(std::string_view text) {
    Properties attributes;
    for (std::size_t equals = text.find('='); equals != kNone && equals + 1 < text.size(); equals = text.find('=')) {
        const char quote = text[equals + 1];
        if (quote != '"' && quote != '\'') {
            // A value without quotes is not read; the search resumes after its "=".
            text.remove_prefix(equals + 1);
            continue;
        }
        const std::size_t end = text.find(quote, equals + 2);
        if (end == kNone) break;
        std::string_view name = text.substr(0, equals);
        // The name is what follows the last blank. Without a blank npos + 1 is 0, and the whole
        // stretch is the name.
        name.remove_prefix(name.find_last_of(kBlanks) + 1);
        if (!name.empty() && std::all_of(name.begin(), name.end(), isLetterOrDigit)) {
            attributes.set(name, fromXmlString(text.substr(equals + 2, end - equals - 2)));
        }
        // Done for a refused name too, so that an "=" inside its value is not taken for another
        // attribute.
        text.remove_prefix(end + 1);
    }
    return attributes;
}

std::string fromXmlString(std::string_view text) {
    std::string decoded;
    for (std::size_t ampersand = text.find('&'); ampersand != kNone; ampersand = text.find('&')) {
        decoded += text.substr(0, ampersand);
        text.remove_prefix(ampersand + 1);
        const std::size_t end = text.substr(0, kLongestReference).find(';');
        const std::optional<std::string> meaning = end == kNone ? std::nullopt : meaningOf(text.substr(0, end));
        // An unknown reference keeps its "&" and the rest is read as plain text. Decoded
        // characters are not looked at again, so "&amp;lt;" becomes "&lt;" and not "<".
        decoded += meaning.value_or("&");
        if (meaning) text.remove_prefix(end + 1);
    }
    return decoded += text;
}

std::string toXmlString(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto entity =
            std::find_if(kEntities.begin(), kEntities.end(), [&](const Entity& one) { return one.character == c; });
        // The apostrophe stays plain, so as an attribute's value the result belongs between double
        // quotes.
        if (entity != kEntities.end() && c != '\'')
            encoded += fmt::format("&{};", entity->name);
        else if (c == '\t' || (c >= ' ' && c <= '~'))
            encoded += c;
        else
            encoded += fmt::format("&#x{:X};", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace dz::ostrel
