#pragma once

#include <filesystem>

namespace dz {

// The resources that were baked or installed with this program, found from where the program itself lies.
std::filesystem::path bakedResourcesFolder();
// The user's own folder for this program's data, by the XDG rules. It need not exist yet.
std::filesystem::path userDocumentsFolder();

} // namespace dz
