#pragma once

// Rounding to the nearest whole number with exact halves going to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0), the rounding every
// part of the program uses where a value is rounded for the user or for a
// decision drawn from the random source.

#include <cmath>

namespace kestrune::platform {

// std::nearbyint rounds in the floating-point rounding mode, which the program
// leaves at its default, round-to-nearest-even.
inline double roundHalfToEven(double x)
{
    return std::nearbyint(x);
}

} // namespace kestrune::platform
