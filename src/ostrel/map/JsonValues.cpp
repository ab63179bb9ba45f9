#include "ostrel/map/JsonValues.h"

#include "platform/core/Failure.h"
#include "platform/files/JsonText.h"

#include <nlohmann/json.hpp>

namespace dz::ostrel {

using nlohmann::json;

json parseJsonObject(std::string_view text) {
    json root = parseJson(text);
    if (!root.is_object()) throw Failure("it is not a JSON object");
    return root;
}

Properties plainValuesOf(const json& object) {
    Properties values;
    if (!object.is_object()) return values;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) values.set(name, value.get<std::string>());
        if (value.is_number()) values.set(name, value.get<double>());
        if (value.is_boolean()) values.set(name, value.get<bool>());
    }
    return values;
}

const json* memberOf(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

} // namespace dz::ostrel
