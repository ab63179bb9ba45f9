#pragma once

#include "pictures/Scope.h"

#include <functional>
#include <string_view>

namespace dz::bake {

// The pixel that a formula is asked about: its X, Y and T.
struct Sample {
    double x = 0, y = 0, tone = 0;
};

using Formula = std::function<double(const Sample&)>;

// Variables are read now, so the result is cheap to run for every pixel.
Formula compileFormula(std::string_view text, const Scope& scope);

// The nearest whole number; halves go up, so that a shape keeps its size on either side of zero.
int nearest(double value);

} // namespace dz::bake
