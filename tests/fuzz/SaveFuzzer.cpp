/*
 * Hands each input to one SaveTrial, kept between calls.
 */
#include "fuzz/SaveTrial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dz::SaveTrial trial;
    trial.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
