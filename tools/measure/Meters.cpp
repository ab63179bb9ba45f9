/*
 * Reads clocks and memory figures from the system and prints them as a name and a number.
 * PaceMeter compares the time at which each frame was due with the time at which it ran: begin()
 * and end() must enclose each step in turn, and print() comes after the last one.
 */
#include "Meters.h"

#include "platform/time/Timers.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>

namespace dz::measure {
namespace {

constexpr double kKibi = 1024;

// Seconds and nanoseconds become one figure: 2 s and 500,000,000 ns give 2500.
double millisecondsOn(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

void printFigure(const char* name, double value) {
    fmt::print("{} {:.4f}\n", name, value);
}

double secondsSinceEpoch() {
    return millisecondsOn(CLOCK_REALTIME) / 1000;
}

double cpuMilliseconds() {
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double cpuSecondsOfTheProcess() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakResidentMebibytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kibibytes.
    return static_cast<double>(usage.ru_maxrss) / kKibi;
}

double peakVirtualMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kibibytes = 0;
    while (status >> key) {
        if (key == "VmPeak:" && status >> kibibytes) return kibibytes / kKibi;
        // Drops the rest of the line, so that the next word read is again a key.
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

double heapMebibytes() {
    const auto heap = ::mallinfo2();
    // mallinfo2 counts blocks that were mapped on their own in hblkhd, apart from those in
    // uordblks.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKibi / kKibi;
}

void PaceMeter::begin(double due) {
    due_ = due;
    began_ = millisecondsOn(CLOCK_MONOTONIC);
    // No frame begins early, so the promptest one shows best where the window's clock started.
    origin_ = firstDue_ ? std::min(origin_, began_ - due) : began_ - due;
    if (!firstDue_) firstDue_ = due;
    workBefore_ = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

void PaceMeter::end() {
    ++frames_;
    longestWork_ = std::max(longestWork_, millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - workBefore_);
    // Late means that the step ended a whole frame or more after it was due.
    if (millisecondsOn(CLOCK_MONOTONIC) - origin_ - due_ >= kFrameMilliseconds) ++lateFrames_;
}

void PaceMeter::print() const {
    // A single frame spans no interval to divide by.
    if (frames_ < 2) return;
    // Counts the intervals between frames: 61 frames whose last began 1000 ms after the first was
    // due make 60 a second.
    printFigure("frames_a_second", static_cast<double>(frames_ - 1) * 1000 / (began_ - origin_ - *firstDue_));
    printFigure("late_frames", static_cast<double>(lateFrames_));
    printFigure("longest_step_cpu_ms", longestWork_);
}

} // namespace dz::measure
