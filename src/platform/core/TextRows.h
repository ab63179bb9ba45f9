#pragma once

#include <string_view>
#include <vector>

namespace dz {

// Without the byte-order mark that some editors put in front of a UTF-8 text.
std::string_view withoutByteOrderMark(std::string_view text);
// Without the blanks (spaces, tabs and line ends) at either end.
std::string_view trimmed(std::string_view text);
// The trimmed pieces between the separators, empty ones included.
std::vector<std::string_view> splitTrimmed(std::string_view text, char separator);

} // namespace dz
