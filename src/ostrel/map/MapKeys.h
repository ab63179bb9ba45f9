#pragma once

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <string_view>

namespace dz::ostrel {

// What a key of a map file must hold.
enum class JsonForm { Number, Text, Boolean, Object, List, TextOrNumber, Any };

struct JsonKey {
    std::string_view name;
    JsonForm form;
};

// The keys that the editor and `writeJsonMap` write for each owner in a map.
extern const std::span<const JsonKey> kMapKeys;
extern const std::span<const JsonKey> kTilesetKeys;
extern const std::span<const JsonKey> kTileKeys;
extern const std::span<const JsonKey> kLayerKeys;
extern const std::span<const JsonKey> kObjectKeys;
extern const std::span<const JsonKey> kPointKeys;
// And the attributes of the XML form.
extern const std::span<const JsonKey> kXmlMapAttributes;
extern const std::span<const JsonKey> kXmlTilesetAttributes;
extern const std::span<const JsonKey> kXmlLayerAttributes;
extern const std::span<const JsonKey> kXmlObjectAttributes;

// A Failure for the first member of `owner` that is not among `keys`, with the nearest key that is, or that holds a
// value of another form, with the form to write; a null value is taken for one not given. `field` names the owner as
// messages do, `what` says what it is.
void checkKeys(const nlohmann::json& owner, const std::string& field, std::string_view what,
               std::span<const JsonKey> keys);

// A Failure if `name`, a member of what `field` names, is not among `keys`, with the nearest key that is. `member`
// says what the name is: "key" or "attribute".
void checkName(std::string_view name, const std::string& field, std::string_view what, std::span<const JsonKey> keys,
               std::string_view member = "key");

// "the number 5", "the text "x"", "true", "null", "a list", "an object".
std::string describedJson(const nlohmann::json& value);

} // namespace dz::ostrel
