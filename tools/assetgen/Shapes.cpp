/*
 * Draws the shared motifs by building cairo paths on the context held by the Canvas, then stroking
 * and filling them. Most dimensions are fractions of the size passed in, so a motif scales as a
 * whole. Later paint covers earlier paint, so the order of calls inside a function decides what
 * stays visible. roundStarPath, arrow and cloudPath only leave a path behind, and the caller must
 * paint it before another path is begun. levelScreenSource draws nothing: it computes a colour to
 * draw with.
 */
#include "Shapes.h"

#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace assetgen::shapes {

namespace {

// Builds a unit circle under a scaled matrix. The matrix is restored before anything is stroked,
// so an outline keeps an even width instead of being stretched with the ellipse. Both radii must
// be nonzero, because cairo rejects a matrix that cannot be inverted.
void ellipsePath(const Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void polygon(const Canvas& c, std::initializer_list<std::pair<double, double>> points) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

} // namespace

void roundStarPath(const Canvas& c, double cx, double cy, double outer) {
    c.star(cx, cy, outer, outer * 0.5);
}

void roundStar(const Canvas& c, double cx, double cy, double outer, Rgb fill, Rgb edge, double edgeWidth) {
    // The outline is stroked first and the fill laid over its inner half, so the star keeps its size and
    // its points come out round.
    const double r = outer - edgeWidth;
    // With outer 50 and edgeWidth 4 the path's tips lie at 46, and the 8 wide stroke reaches 4
    // further, back to 50. edgeWidth has to stay below outer for the radius to remain positive.
    c.star(cx, cy, r, r * 0.5);
    c.strokePreserve(edge, edgeWidth * 2);
    c.fill(fill);
    // A soft highlight on the upper left makes it read as a shiny sticker.
    c.star(cx - outer * 0.08, cy - outer * 0.1, outer * 0.42, outer * 0.21);
    c.fill(palette::kWhite.withAlpha(0.35));
}

// Everything is drawn around the origin after the translation, facing right; mirroring just flips
// the x axis. Parts go from back to front, so the body hides the inner ends of the tail and crest,
// and the beak lies over the body.
void bird(const Canvas& c, double cx, double cy, double r, bool mirrored) {
    cairo_t* cr = c.cr();
    // The floor keeps small birds outlined: r = 5 would give 0.8 and gets 1.2, while r = 50 gives
    // 8.
    const double line = std::max(1.2, r * 0.16);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (mirrored)
        cairo_scale(cr, -1, 1);

    const Rgb dark{0xD96C00};
    polygon(c, {{-r * 0.7, -r * 0.15}, {-r * 1.33, -r * 0.6}, {-r * 1.2, r * 0.2}});
    // The stroke is centred on the path and the fill then hides its inner half, so double the
    // width leaves `line` visible outside.
    c.strokePreserve(palette::kOutline, line * 2);
    c.fill(dark);
    // Two crest feathers: the offsets put their centres at 1.18 r and 1.2 r above the middle, so
    // the body drawn next overlaps their lower ends.
    for (double dx : {-0.18, 0.2}) {
        c.circle(r * dx, -r * (1.0 + std::fabs(dx)), r * 0.24);
        c.strokePreserve(palette::kOutline, line * 2);
        c.fill(dark);
    }
    c.circle(0, 0, r);
    c.strokePreserve(palette::kOutline, line * 2);
    c.fill(palette::kBirdBody);

    // The belly ellipse reaches down to 1.1 r, past the body, so it is clipped to a circle just
    // inside the outline. A clip can only be narrowed, so this inner save and restore is what
    // lifts it again for the wing, eye and beak.
    cairo_save(cr);
    c.circle(0, 0, r - line * 0.5);
    cairo_clip(cr);
    ellipsePath(c, r * 0.3, r * 0.55, r * 0.75, r * 0.55);
    c.fill(palette::kBirdBelly);
    cairo_restore(cr);

    cairo_new_path(cr);
    // Angles grow towards positive y, which is down, so 27 to 153 degrees traces the lower part of
    // the circle as a wing.
    cairo_arc(cr, -r * 0.25, r * 0.05, r * 0.45, M_PI * 0.15, M_PI * 0.85);
    c.stroke(dark, line);

    c.circle(r * 0.38, -r * 0.28, r * 0.34);
    c.strokePreserve(palette::kOutline, line);
    c.fill(palette::kWhite);
    c.circle(r * 0.5, -r * 0.25, r * 0.16);
    c.fill(palette::kOutline);

    polygon(c, {{r * 0.78, -r * 0.05}, {r * 1.32, r * 0.16}, {r * 0.78, r * 0.42}});
    c.strokePreserve(palette::kOutline, line * 1.5);
    c.fill({0xF2542D});
    cairo_restore(cr);
}

void bullseye(const Canvas& c, double cx, double cy, double r) {
    const Rgb red{0xE2453C};
    c.circle(cx, cy, r);
    c.strokePreserve(palette::kOutline, std::max(2.0, r * 0.12));
    c.fill(red);
    c.circle(cx, cy, r * 0.68);
    c.fill(palette::kWhite);
    c.circle(cx, cy, r * 0.38);
    c.fill(red);
}

void targetBox(const Canvas& c, double x, double y, double size) {
    const double e = std::max(2.0, size * 0.055);
    // Insetting by half the line width keeps the outline within the box: size 100 gives e = 5.5, a
    // rectangle from 2.75 to 97.25 and a stroke from 0 to 100.
    c.roundedRect(x + e / 2, y + e / 2, size - e, size - e, size * 0.16);
    c.fillPreserve({0xFFE8B8});
    c.stroke(palette::kOutline, e);
    bullseye(c, x + size / 2, y + size / 2, size * 0.34);
}

void saucer(const Canvas& c, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    const double line = std::max(2.0, w * 0.035);
    // Dome, then the disc over its lower half, then lights along the rim.
    ellipsePath(c, cx, y + h * 0.42, w * 0.27, h * 0.36);
    c.strokePreserve(palette::kOutline, line);
    c.fill({0xBDE6F7});
    bullseye(c, cx, y + h * 0.36, h * 0.17);
    // The radius gives up a full line width while the stroke extends only half of one outwards, so
    // the disc stays inside w.
    ellipsePath(c, cx, y + h * 0.68, w * 0.5 - line, h * 0.22);
    c.strokePreserve(palette::kOutline, line);
    c.fill({0x9B7BD4});
    ellipsePath(c, cx, y + h * 0.64, w * 0.44, h * 0.1);
    c.fill(palette::kWhite.withAlpha(0.3));
    for (int i = -2; i <= 2; ++i) {
        // The lights follow the curve of the rim: the middle one sits at 0.72 h, the outermost two
        // at 0.68 h.
        c.circle(cx + i * w * 0.17, y + h * 0.72 + std::abs(i) * -h * 0.02, h * 0.06);
        c.fill({0xFFE45C});
    }
}

void padlock(const Canvas& c, double x, double y, double w, Rgb body, Rgb detail) {
    const double shackleR = w * 0.3;
    const double bodyTop = y + w * 0.45;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The shackle's legs run 2 units below the top of the body, which is painted afterwards and
    // hides their ends.
    cairo_move_to(cr, x + w / 2 - shackleR, bodyTop + 2);
    cairo_line_to(cr, x + w / 2 - shackleR, y + shackleR + w * 0.06);
    cairo_arc(cr, x + w / 2, y + shackleR + w * 0.06, shackleR, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w / 2 + shackleR, bodyTop + 2);
    c.stroke(body, w * 0.16);
    c.roundedRect(x, bodyTop, w, w * 0.8, w * 0.16);
    c.fill(body);
    c.circle(x + w / 2, bodyTop + w * 0.33, w * 0.1);
    c.fill(detail);
    c.line(x + w / 2, bodyTop + w * 0.36, x + w / 2, bodyTop + w * 0.56, detail, w * 0.09);
}

void woodenSling(const Canvas& c, double cx, double halfSpread, double y0, double yJoint, double yFoot,
                 double armWidth) {
    // Builds the whole Y again for each pass, because the darker and the lighter stroke each need
    // the same path.
    auto limbs = [&](Rgb colour, double width) {
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, cx - halfSpread, y0);
        // Each arm leaves its tip vertically and arrives at the joint vertically. With y0 = 0 and
        // yJoint = 100 the control points are at height 70 under the tip and height 80 above the
        // joint.
        cairo_curve_to(cr, cx - halfSpread, yJoint - (yJoint - y0) * 0.3, cx, yJoint - (yJoint - y0) * 0.2,
                       cx, yJoint);
        cairo_move_to(cr, cx + halfSpread, y0);
        cairo_curve_to(cr, cx + halfSpread, yJoint - (yJoint - y0) * 0.3, cx, yJoint - (yJoint - y0) * 0.2,
                       cx, yJoint);
        cairo_move_to(cr, cx, yJoint);
        cairo_line_to(cr, cx, yFoot);
        c.stroke(colour, width);
    };
    // The extra 4 units leave a dark rim of 2 on either side of the lighter wood.
    limbs(palette::kWoodDark, armWidth + 4);
    limbs(palette::kWood, armWidth);
    c.line(cx - halfSpread - armWidth * 0.15, y0 + 2, cx - halfSpread - armWidth * 0.15,
           y0 + (yJoint - y0) * 0.35, palette::kWoodLight, armWidth * 0.25);
}

void arrow(const Canvas& c, double x0, double y0, double x1, double y1, double width, double head) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The two barbs run back from the tip at 0.75 radians, about 43 degrees, to either side of the
    // shaft. For an arrow pointing right with head 10 they end 7.3 behind the tip and 6.8 above or
    // below it.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x1 - head * std::cos(a + side * 0.75), y1 - head * std::sin(a + side * 0.75));
    }
    cairo_set_line_width(cr, width);
}

void cloudPath(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    const double puffs[][3] = {
        {0.22, 0.62, 0.22}, {0.42, 0.42, 0.3}, {0.64, 0.45, 0.26}, {0.8, 0.64, 0.2}, {0.5, 0.7, 0.26}};
    for (const auto& p : puffs) {
        // The smaller of width and 1.6 times height sets the puff size, so a very wide box does
        // not inflate the circles: 200 x 100 uses 160, making the largest radius 48.
        const double r = p[2] * std::min(w, h * 1.6);
        // Without a new sub-path cairo_arc would draw a straight line from the previous circle to
        // this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * w, y + p[1] * h, r, 0, 2 * M_PI);
    }
}

// Inverts the transform channel by channel and keeps alpha. Colours outside its reach get the
// nearest possible value: on screen red cannot fall below 121, green cannot exceed 193 and blue
// cannot exceed 171. Red 255 becomes (255 - 121) / 1.1, rounded to 122.
Rgb levelScreenSource(Rgb onScreen) {
    auto channel = [](double target, double mult, double offset) {
        // Clamping comes before the conversion to unsigned; a negative or oversized value would
        // otherwise spill into the neighbouring channels when they are packed.
        return std::uint32_t(std::lround(std::clamp((target - offset) / mult, 0.0, 255.0)));
    };
    const std::uint32_t r = channel((onScreen.hex >> 16) & 0xFF, 1.1, 121);
    const std::uint32_t g = channel((onScreen.hex >> 8) & 0xFF, 1.2, -113);
    const std::uint32_t b = channel(onScreen.hex & 0xFF, 1.2, -135);
    return {(r << 16) | (g << 8) | b, onScreen.alpha};
}

} // namespace assetgen::shapes
