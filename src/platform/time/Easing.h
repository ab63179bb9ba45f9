#pragma once

// Each curve answers the value reached after `elapsed` of `duration`, going from `start` by `change`.
namespace dz::easing {

using Curve = double (*)(double elapsed, double duration, double start, double change);

double linear(double elapsed, double duration, double start, double change);
double inQuad(double elapsed, double duration, double start, double change);
double outQuad(double elapsed, double duration, double start, double change);
double inOutQuad(double elapsed, double duration, double start, double change);

} // namespace dz::easing
