#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dz {

// Told the pressed button, counted from 1, or nothing when the alert was dismissed with the back key.
using AlertCallback = std::function<void(std::optional<int> button)>;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    // May be empty. Wrap it in `Scope::guard`: an alert can outlast whoever asked for it.
    AlertCallback onClose;
};

} // namespace dz
