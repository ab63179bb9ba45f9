/*
 * Asks through the platform's alert and turns the button number it reports into a yes or a no.
 */
#include "ui/YesOrNo.h"

#include "platform/Runtime.h"
#include "platform/core/Mortal.h"
#include "platform/services/Services.h"

namespace dz {
namespace {

// YES is the second button in the list below, so this number depends on their order.
constexpr int kYes = 2;

} // namespace

void askYesOrNo(Mortal& asker, std::string title, std::string message, std::function<void(bool isYes)> onAnswer) {
    // An empty optional never equals a number, so closing without a button gives false.
    const auto onClose = [onAnswer = std::move(onAnswer)](std::optional<int> button) { onAnswer(button == kYes); };
    asker.runtime().services().showAlert({.title = std::move(title),
                                          .message = std::move(message),
                                          .buttons = {"NO", "YES"},
                                          .onClose = asker.scope().guard(onClose)});
}

} // namespace dz
