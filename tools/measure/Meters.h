#pragma once

#include <cstdint>
#include <optional>

namespace dz::measure {

// One line of the output.
void printFigure(const char* name, double value);

double secondsSinceEpoch();
// Used so far, by all threads.
double cpuMilliseconds();
// Used since the start, by all threads, in the kernel too.
double cpuSecondsOfTheProcess();
double peakResidentMebibytes();
// The most address space that it has held, which is what a limit on its memory counts; 0 where the system does not say.
double peakVirtualMebibytes();
// Allocated and not yet freed.
double heapMebibytes();

// Watches how well the frames in a window keep to their times.
class PaceMeter {
public:
    // Around each frame's step. `due` is in milliseconds on the window's clock.
    void begin(double due);
    void end();
    void print() const;

private:
    std::optional<double> firstDue_;
    double origin_ = 0; // of the window's clock
    double due_ = 0;
    double began_ = 0;
    double workBefore_ = 0;
    double longestWork_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t lateFrames_ = 0;
};

} // namespace dz::measure
