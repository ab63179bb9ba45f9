#pragma once

#include "pilot/Flight.h"
#include "pilot/Search.h"

#include <filesystem>

namespace dz::pilot {

// Carries out a plan file, line by line; docs/testing.md lists the words. Wherever the recording of the same name
// beside it still works, that is followed. A bad line, or one that cannot be carried out, is a Failure that names it.
void followPlan(Flight& flight, const std::filesystem::path& planFile, const SearchOptions& options);

} // namespace dz::pilot
