#pragma once

#include <string_view>

namespace dz {

// Says which files of the documents folder belong in the device's backup.
class CloudBackup {
public:
    virtual ~CloudBackup() = default;

    virtual void setIncluded(std::string_view documentsPath, bool isIncluded) = 0;
};

} // namespace dz
