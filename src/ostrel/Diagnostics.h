#pragma once

#include <optional>
#include <string>

namespace dz::ostrel {

struct Diagnostics {
    int drawnTiles = 0;
    std::string memory = "0"; // in megabytes
    double frameRate = 0;
    double averageFrameRate = 1;
};

// Works out the frame rate from the times at which it is asked, and now and then looks at the memory in use.
class DiagnosticsMeter {
public:
    // Only the first call's rate counts.
    Diagnostics read(int drawnTiles, double nowMilliseconds, double callsPerSecond);

private:
    Diagnostics last_;
    std::optional<double> framesPerCall_;
    int calls_ = 1;
    double lastTime_ = 0;
    int sampleCount_ = 0;
    double sampleSum_ = 0;
};

} // namespace dz::ostrel
