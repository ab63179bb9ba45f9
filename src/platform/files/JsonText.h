#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace dz {

// Lists and objects may lie this deep inside one another, and the real files nest at most seven. Deeper ones are
// refused as they are read, before they can cost memory.
inline constexpr int kDeepestJsonNesting = 32;

// The JSON value in `text`, or else a Failure that says why, as a person who edits the file would look for it: "it is
// in UTF-16", "it is not UTF-8 at line L, column C", "it is empty", "it is cut short after N bytes", "it is not valid
// JSON at line L, column C: " and the likely slip there with what to write (a comma missing or left over, a text in
// single or curly quotes, an escape that JSON lacks, a number too large ...), a name given twice in one object, or
// nested too deeply. Columns count characters, from 1. Whoever read the file puts its name in front.
nlohmann::json parseJson(std::string_view text);

// Empties a list or an object from the innermost out, which takes no memory. The library's own freeing takes some for
// each list and object, and when there is none left it ends the program.
void freeJson(nlohmann::json& value) noexcept;

} // namespace dz
