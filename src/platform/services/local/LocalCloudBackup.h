#pragma once

#include "platform/services/CloudBackup.h"
#include "platform/services/local/Ledger.h"

namespace dz {

// Notes which files are wanted in a backup, and copies none.
class LocalCloudBackup final : public CloudBackup {
public:
    explicit LocalCloudBackup(Runtime& runtime) : included_(runtime, "backup") {}

    void setIncluded(std::string_view documentsPath, bool isIncluded) override {
        included_.set(std::string(documentsPath), isIncluded ? 1 : 0);
    }

private:
    Ledger included_;
};

} // namespace dz
