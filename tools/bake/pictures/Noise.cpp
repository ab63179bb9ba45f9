/*
 * Hashes lattice coordinates together with a seed rather than drawing numbers from a running
 * generator, so a pixel's value does not depend on the order in which pixels are visited. Both
 * patterns fit a whole number of cells into the width and height and wrap the cell coordinates
 * before hashing, which is what makes opposite edges meet.
 */
#include "pictures/Noise.h"

#include "pictures/Canvas.h"

#include <algorithm>
#include <cmath>

namespace dz::bake {
namespace {

int cellsAcross(double length, double cell) {
    return std::max(1, int(std::lround(length / std::max(cell, 1.0))));
}

double eased(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

// Each argument counts in steps of 1/1024, so closer values can give the same result. The state
// carries over from one to the next, so their order matters.
double hashed(double a, double b, double c) {
    std::uint64_t state = 0;
    for (const double value : {a, b, c}) {
        state += std::uint64_t(std::llround(value * 1024)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The top 53 bits are as many as a double holds exactly, so the result cannot round up to 1.
    return double(state >> 11) * 0x1p-53;
}

double ditherThreshold(int x, int y) {
    static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kOrder[y & 3][x & 3] + 0.5) / 16;
}

double Noise::smooth(double x, double y) const {
    const int columns = cellsAcross(width, cellWidth);
    const int rows = cellsAcross(height, cellHeight);
    const double u = x * columns / width;
    const double v = y * rows / height;
    const int column = int(std::floor(u));
    const int row = int(std::floor(v));
    const auto along = [&](int r) {
        return std::lerp(hashed(wrapped(column, columns), wrapped(r, rows), seed),
                         hashed(wrapped(column + 1, columns), wrapped(r, rows), seed), eased(u - column));
    };
    return std::lerp(along(row), along(row + 1), eased(v - row));
}

Noise::Stone Noise::stone(double x, double y) const {
    const int columns = cellsAcross(width, cellWidth);
    const int rows = cellsAcross(height, cellHeight);
    const double u = (x + 0.5) * columns / width;
    const double v = (y + 0.5) * rows / height;
    // Greater than any distance within the nine cells searched, so the first point always replaces
    // it.
    double nearest = 9;
    double second = 9;
    Stone found{};
    Area{int(std::floor(u)), int(std::floor(v)), 1, 1}.grown(1).each([&](int column, int row) {
        const auto random = [&](double salt) {
            return hashed(wrapped(column, columns), wrapped(row, rows), seed + salt);
        };
        const double du = column + 0.15 + 0.7 * random(0) - u;
        const double dv = row + 0.15 + 0.7 * random(0.25) - v;
        const double distance = std::sqrt(du * du + dv * dv);
        // This must run before `nearest` changes, because a new nearest point pushes the old one
        // into second place. With 0.5 and 0.8 held, a distance of 0.3 makes the second 0.5.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) {
            nearest = distance;
            found = {.shade = random(0.5), .light = du + 1.4 * dv};
        }
    });
    found.toEdge = (second - nearest) * std::min(cellWidth, cellHeight) / 2;
    return found;
}

} // namespace dz::bake
