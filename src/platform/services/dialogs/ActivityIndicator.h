#pragma once

#include "platform/services/dialogs/Dialog.h"

namespace dz {

// A ring of lamps with a light running round it.
class ActivityIndicator final : public Dialog {
public:
    explicit ActivityIndicator(Runtime& runtime);

private:
    void advance();

    std::vector<Node*> lamps_;
    std::size_t brightest_ = 0;
};

} // namespace dz
