#pragma once

#include <stdexcept>

namespace dz {

// Something from outside the program is wrong: a file, a flag, a folder. The message is one line, names the culprit
// and is fit to show as it stands.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace dz
