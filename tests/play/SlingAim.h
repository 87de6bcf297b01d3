#pragma once

// Aiming the sling of the sky games without gravity as a child who can see the targets' motion: a bounded
// search over the pulls of the ring for a straight flight that meets a target's strip before any box.

#include "platform/Point.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace slingaim {

constexpr double kScale = 30;
constexpr double kStep = 1.0 / 60;
// The sling's centre and the bird's resting place in it.
constexpr double kSlingX = 640, kSlingY = 625;
const platform::Point kRest{640, 655};
// Frames from the press on the bird to the step in which the released bird first moves.
constexpr int kDragSteps = 8;
constexpr int kFramesToRelease = kDragSteps + 1;

// A target as the world moves it: a kinematic box at a constant velocity and spin.
struct TargetPath {
    b2Vec2 centre, velocity;
    double angle, spin;
    // Past this x in pixels the target has left the field and meets nothing.
    double goneX = std::numeric_limits<double>::infinity();

    static TargetPath of(const b2Body& box, double goneX = std::numeric_limits<double>::infinity()) {
        return {box.GetPosition(), box.GetLinearVelocity(), box.GetAngle(), box.GetAngularVelocity(), goneX};
    }
    // The bird's centre in the box's frame after k more steps, in pixels.
    platform::Point local(int k, platform::Point bird) const {
        const double cx = kScale * (centre.x + k * velocity.x * kStep);
        const double cy = kScale * (centre.y + k * velocity.y * kStep);
        const double a = angle + k * spin * kStep;
        const double dx = bird.x - cx, dy = bird.y - cy;
        return {std::cos(a) * dx + std::sin(a) * dy, -std::sin(a) * dx + std::cos(a) * dy};
    }
    double xAfter(int k) const { return kScale * (centre.x + k * velocity.x * kStep); }
};

// The bird (radius 9) clearly on the strip (54 x 8, 37 above the box's centre), or touching the box (94 x
// 66).
inline bool onStrip(platform::Point l) {
    return std::abs(l.x) <= 27 + 9 - 3 && std::abs(l.y + 37) <= 4 + 9 - 3;
}
inline bool onBox(platform::Point l) {
    return std::abs(l.x) <= 47 + 10 && std::abs(l.y) <= 33 + 10;
}

// The field a bird flies in: it leaves past the sides and the top.
struct Field {
    double minX, maxX, minY;
};

enum class Meets { Strip, Box, Nothing };

// What the bird pulled to start first meets. The world takes the press, the moves and the release one a
// frame, each frame's input before its step, so the bird's first step is the targets' kFramesToRelease +
// 1st from now. With speedUp the wheel, pressed the frame after the release, speeds the bird up 1.414 times
// from its second step on.
inline Meets flight(const std::vector<TargetPath>& targets, platform::Point start, const Field& field,
                    bool speedUp = false) {
    const double dx = start.x - kSlingX, dy = start.y - kSlingY;
    // Pixels per step.
    const double vx = -0.1 * dx * kScale * kStep, vy = -0.1 * dy * kScale * kStep;
    platform::Point bird = start;
    for (int n = 1; n <= 200; ++n) {
        const double factor = speedUp && n >= 2 ? 1.414 : 1;
        bird = {bird.x + vx * factor, bird.y + vy * factor};
        if (bird.x < field.minX || bird.x > field.maxX || bird.y < field.minY)
            return Meets::Nothing;
        const int k = kFramesToRelease + n;
        for (const TargetPath& target : targets) {
            if (target.xAfter(k) > target.goneX)
                continue;
            const platform::Point l = target.local(k, bird);
            if (onStrip(l))
                return Meets::Strip;
            if (onBox(l))
                return Meets::Box;
        }
    }
    return Meets::Nothing;
}

// Where to pull the bird so that its straight flight meets a strip before any box; none when no pull of
// the ring does. With speedUp only straight or diagonal pulls, which the wheel's button of the flight's
// direction speeds on.
inline std::optional<platform::Point> aimAt(const std::vector<TargetPath>& targets, const Field& field,
                                            bool speedUp) {
    for (int dy = 145; dy >= 30; dy -= 5) {
        for (int dx = -140; dx <= 140; dx += 5) {
            if (speedUp && dx != 0 && std::abs(dx) != dy)
                continue;
            const double r2 = dx * dx + dy * dy;
            if (r2 > 145 * 145 || r2 < 30 * 30)
                continue;
            const platform::Point start{kSlingX + dx, kSlingY + dy};
            if (flight(targets, start, field, speedUp) == Meets::Strip)
                return start;
        }
    }
    return std::nullopt;
}

} // namespace slingaim
