#include "ostrel/map/JsonValues.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dz::ostrel {
namespace {

using nlohmann::json;

constexpr int kDeepestNesting = 32;

bool isNestedDeeperThan(const json& value, int depth) {
    if (!value.is_structured()) return false;
    return depth == 0 || std::any_of(value.begin(), value.end(),
                                     [&](const json& inner) { return isNestedDeeperThan(inner, depth - 1); });
}

} // namespace

json parseJsonObject(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        throw Failure(fmt::format("is not valid JSON (at byte {})", error.byte));
    } catch (const json::out_of_range&) {
        throw Failure("holds a number that is too large");
    }
    if (!root.is_object()) throw Failure("is not a JSON object");
    if (isNestedDeeperThan(root, kDeepestNesting)) throw Failure("is nested too deeply");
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
