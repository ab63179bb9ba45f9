#include "game/backgrounds/Background.h"

namespace dz {

Owned<Background> makeBackground(BackgroundKind /*kind*/, Group& /*group*/, Level& /*level*/,
                                 const BackgroundOptions& /*options*/) {
    return {};
}

} // namespace dz
