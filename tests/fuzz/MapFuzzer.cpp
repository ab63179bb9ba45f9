#include "fuzz/MapTrial.h"
#include "fuzz/ObjectCheckTrial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dz::ostrel::MapTrial trial;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    trial.run(DZ_MAP_FILE, bytes, [&](const dz::ostrel::Ostrel& ostrel) { dz::checkObjectsOfTrial(ostrel, bytes); });
    // A level reads its sub-maps, which are JSON, in a quicker way of its own.
    if (std::string_view(DZ_MAP_FILE).ends_with(".json")) dz::checkSubMapTrial(bytes);
    return 0;
}
