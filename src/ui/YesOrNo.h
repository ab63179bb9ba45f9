#pragma once

#include <functional>
#include <string>

namespace dz {

class Mortal;

// A native alert with "NO" and "YES". Dismissing it counts as no; an asker who has died meanwhile hears nothing.
void askYesOrNo(Mortal& asker, std::string title, std::string message, std::function<void(bool isYes)> onAnswer);

} // namespace dz
