/*
 * Shows damage reported by the textures as an alert, remembering each text so that a repeat stays
 * silent.
 */
#include "scenes/DamageAlert.h"

#include "app/App.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/services/Services.h"

namespace dz {

DamageAlert::DamageAlert(App& app) : app_(app) {
    app_.runtime().display().textures().takeDamage();
}

void DamageAlert::check() {
    std::optional<std::string> damage = app_.runtime().display().textures().takeDamage();
    // `insert` copies the text, which leaves `damage` whole for the move below.
    if (!damage || !told_.insert(*damage).second) return;
    app_.runtime().services().showAlert({.title = "A PICTURE CANNOT BE SHOWN", .message = std::move(*damage)});
}

} // namespace dz
