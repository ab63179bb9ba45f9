#include "fuzz/MapTrial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dz::ostrel::MapTrial trial;
    trial.run(DZ_MAP_FILE, {reinterpret_cast<const char*>(data), size});
    return 0;
}
