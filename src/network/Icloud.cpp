/*
 * Keeps the player's backup setting and the platform's treatment of the save file in step,
 * changing both together; writing the changed setting to disk is left to others.
 */
#include "network/Icloud.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/Device.h"
#include "model/GameData.h"
#include "platform/services/CloudBackup.h"
#include "platform/services/Services.h"

namespace dz {

bool Icloud::isAvailable() const {
    return app_.device().isApple;
}

bool Icloud::isEnabled() const {
    return app_.gameData().gameSettings.icloudEnabled;
}

void Icloud::set(bool isOn) const {
    app_.gameData().gameSettings.icloudEnabled = isOn;
    app_.runtime().services().cloudBackup().setIncluded(app_.config().saveFileName, isOn);
}

} // namespace dz
