#include "platform/time/Easing.h"

#include <cmath>

namespace dz::easing {
namespace {

double quadratic(double progress) {
    return progress * progress;
}

double easeOut(double (*easeIn)(double), double progress) {
    return 1 - easeIn(1 - progress);
}

double easeInOut(double (*easeIn)(double), double progress) {
    return progress < 0.5 ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

} // namespace

double linear(double elapsed, double duration, double start, double change) {
    return start + change * elapsed / duration;
}

double inQuad(double elapsed, double duration, double start, double change) {
    return start + change * quadratic(elapsed / duration);
}

double outQuad(double elapsed, double duration, double start, double change) {
    return start + change * easeOut(quadratic, elapsed / duration);
}

double inOutQuad(double elapsed, double duration, double start, double change) {
    return start + change * easeInOut(quadratic, elapsed / duration);
}

} // namespace dz::easing
