#pragma once

#include <box2d/b2_math.h>

#include <array>

// Where a new bird of a split starts, in metres, and its velocity.
struct BirdStart {
    double x, y;
    b2Vec2 velocity;
};

// The two new birds of a split beside a bird at p flying with v: distance from it, positionAngle round from
// its flight line, flying velocityAngle off it on their own sides. With y pointing down a positive angle
// turns clockwise on the screen; that side comes first.
std::array<BirdStart, 2> birdsBeside(const b2Vec2& p, const b2Vec2& v, double distance, double positionAngle,
                                     double velocityAngle);
