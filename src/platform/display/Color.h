/*
 * Defines a colour as four doubles, opaque white by default. Nothing here clamps, so arithmetic
 * may take a component out of its range.
 */
#pragma once

namespace dz {

// Components run from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color fromBytes(int red, int green, int blue) {
        return {red / 255.0, green / 255.0, blue / 255.0};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace dz
