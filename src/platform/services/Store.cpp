/*
 * Gives each transaction state a fixed lower-case word; Failed leaves the switch and shares the
 * last line with values outside the enumeration.
 */
#include "platform/services/Store.h"

namespace dz {

std::string_view nameOf(TransactionState state) {
    switch (state) {
    case TransactionState::Initialized: return "initialized";
    case TransactionState::Purchased: return "purchased";
    case TransactionState::Restored: return "restored";
    case TransactionState::Cancelled: return "cancelled";
    case TransactionState::Refunded: return "refunded";
    case TransactionState::Failed: break;
    }
    return "failed";
}

} // namespace dz
