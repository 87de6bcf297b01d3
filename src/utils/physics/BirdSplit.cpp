/*
 * Places two birds at mirrored angles about the flight line of v and gives each v rotated to its
 * own side, so both keep its speed.
 */
#include "utils/physics/BirdSplit.h"

#include <cmath>

std::array<BirdStart, 2> birdsBeside(const b2Vec2& p, const b2Vec2& v, double distance, double positionAngle,
                                     double velocityAngle) {
    const double a = std::atan2(v.y, v.x);
    std::array<BirdStart, 2> out{};
    const double sides[] = {1.0, -1.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double turn = sides[i] * velocityAngle;
        // With v = (3, 0), distance 1 and positionAngle 45 degrees the first lands at p + (0.71,
        // 0.71), the second at p + (0.71, -0.71).
        const double place = a + sides[i] * positionAngle;
        out[i] = {p.x + distance * std::cos(place), p.y + distance * std::sin(place),
                  b2Vec2(static_cast<float>(v.x * std::cos(turn) - v.y * std::sin(turn)),
                         static_cast<float>(v.x * std::sin(turn) + v.y * std::cos(turn)))};
    }
    return out;
}
