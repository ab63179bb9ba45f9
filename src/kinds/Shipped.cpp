#include "kinds/Declarations.h"

namespace dz::kinds {

// Read once, on first use; the same text was read by the baker, so it is known to be sound.
const Declarations& shippedDeclarations() {
    static const Declarations declarations(shippedSources());
    return declarations;
}

} // namespace dz::kinds
