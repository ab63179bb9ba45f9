#pragma once

#include "platform/core/Properties.h"

#include <nlohmann/json_fwd.hpp>

namespace dz::ostrel {

// A JSON object, or else a Failure.
nlohmann::json parseJsonObject(std::string_view text);
// The texts, numbers and booleans of an object.
Properties plainValuesOf(const nlohmann::json& object);
// Null when the member is missing or null.
const nlohmann::json* memberOf(const nlohmann::json& object, const char* name);

} // namespace dz::ostrel
