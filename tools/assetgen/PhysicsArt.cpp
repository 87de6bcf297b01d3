// The physics games: slings, birds, trajectory dots, targets, carts, bars, defence blocks and the
// explosion stages. Sizes follow the bodies the pictures stand for: the bird's body has the physics
// radius of 9, targets are the 54-pixel boxes, a cart plank is 110 x 12 on 20-pixel wheels.

#include "Art.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr double kBirdRadius = 9;

// The Rove Rozo sling stands with its top-left corner on the base (52 wide) and reaches the floor.
// The bird rests 28 pixels in and 18 down, between the fork's arms.
void roveRozoSling(Canvas& c) {
    shapes::woodenSling(c, 26, 17, 6, 62, 150, 11);
}

// Only the front arm, drawn over the trajectory dots so the bird seems to sit inside the fork.
void roveRozoSlingFront(Canvas& c) {
    cairo_t* cr = c.cr();
    auto arm = [&](Rgb colour, double width) {
        cairo_new_path(cr);
        cairo_move_to(cr, 9, 2);
        cairo_curve_to(cr, 9, 20, 20, 34, 24, 44);
        c.stroke(colour, width);
    };
    arm(palette::kWoodDark, 15);
    arm(palette::kWood, 11);
    c.line(7.5, 4, 7.5, 18, palette::kWoodLight, 2.8);
    // The band the bird sits in.
    c.line(9, 14, 30, 22, {0x5B3A29}, 4);
}

// The sling of the games without gravity; recoloured in code, so one colour with gaps. The bird rests
// at the top centre, 10 pixels down.
void newSling(Canvas& c) {
    const double cx = c.width() / 2.0;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 4);
    cairo_curve_to(cr, 12, 50, cx, 56, cx, 70);
    cairo_move_to(cr, c.width() - 12, 4);
    cairo_curve_to(cr, c.width() - 12, 50, cx, 56, cx, 70);
    c.stroke(palette::kButton, 16);
    cairo_rectangle(cr, cx - 12, 64, 24, c.height() - 64);
    c.fill(palette::kButton);
    c.roundedRect(cx - 34, c.height() - 16, 68, 16, 8);
    c.fill(palette::kButton);
    // The band behind the bird.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 8);
    cairo_curve_to(cr, 30, 26, c.width() - 30, 26, c.width() - 12, 8);
    c.stroke(palette::kButton, 5);
    for (double y : {84.0, 104.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 12, y);
        cairo_line_to(cr, cx + 12, y);
        c.cutOutStroke(3);
    }
}

void birdInSling(Canvas& c) {
    // A faint ring round the bird marks it as the thing to grab and widens the spot a finger can hit.
    c.circle(c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 3);
    c.fillPreserve(palette::kWhite.withAlpha(0.25));
    c.stroke(palette::kWhite.withAlpha(0.7), 3);
    shapes::bird(c, c.width() / 2.0, c.height() / 2.0 + 1, kBirdRadius);
}

void dot(Canvas& c, Rgb fill, Rgb edge, double edgeWidth) {
    const double m = c.width() / 2.0;
    c.circle(m, m, m - edgeWidth / 2);
    c.fillPreserve(fill);
    c.stroke(edge, edgeWidth);
}

void plank(Canvas& c) {
    c.roundedRect(1, 1, c.width() - 2, c.height() - 2, 4);
    c.fillPreserve(palette::kWood);
    c.stroke(palette::kWoodDark, 2);
    c.line(8, 5, c.width() - 30, 5, palette::kWoodLight, 1.5);
    for (double x : {6.0, c.width() - 6.0}) {
        c.circle(x, c.height() / 2.0, 1.6);
        c.fill(palette::kWoodDark);
    }
}

void wheel(Canvas& c) {
    c.circle(10, 10, 9);
    c.fillPreserve({0x3B3B48});
    c.stroke(palette::kOutline, 1.5);
    c.circle(10, 10, 4.5);
    c.fill({0xD8D8E0});
    // Spokes, so a turning wheel is seen to turn.
    c.line(10, 2.5, 10, 17.5, {0xD8D8E0}, 1.6);
    c.line(2.5, 10, 17.5, 10, {0xD8D8E0}, 1.6);
    c.circle(10, 10, 1.8);
    c.fill({0x3B3B48});
}

// A stack of stone blocks, one course per 10 pixels of height.
void defence(Canvas& c) {
    const double h = c.height();
    c.roundedRect(0.75, 0.75, 10.5, h - 1.5, 2);
    c.fillPreserve({0xA3AEBB});
    c.stroke({0x56606C}, 1.5);
    for (double y = 10; y < h - 1; y += 10)
        c.line(1.5, y, 10.5, y, {0x56606C}, 1.2);
    for (double y = 0; y < h - 1; y += 10)
        c.line(2.5, y + 2.5, 2.5, y + 7, {0xD0D8E0}, 1.2);
}

void trickBar(Canvas& c) {
    c.roundedRect(2, 2, 146, 36, 18);
    c.fillPreserve({0x6FB7E9});
    c.stroke({0x2E6E9E}, 4);
    c.roundedRect(14, 7, 122, 8, 4);
    c.fill(palette::kWhite.withAlpha(0.45));
    // The pivot it turns about.
    c.circle(75, 20, 6);
    c.fillPreserve({0xE3F2FC});
    c.stroke({0x2E6E9E}, 2.5);
}

// The bar's earlier angle, drawn over it: a dashed outline.
void trickBarBack(Canvas& c) {
    c.roundedRect(3, 3, 144, 34, 17);
    const double dash[] = {10, 7};
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.stroke(palette::kOutline.withAlpha(0.55), 3);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
}

// Stretched to any width in code: flat colour in horizontal bands only, so stretching cannot distort it.
void blocker(Canvas& c) {
    const double w = c.width();
    cairo_rectangle(c.cr(), 0, 0, w, 20);
    c.fill({0x8A8796});
    cairo_rectangle(c.cr(), 0, 0, w, 5);
    c.fill({0xB7B4C2});
    cairo_rectangle(c.cr(), 0, 16, w, 4);
    c.fill({0x5F5C6B});
}

void trickTarget(Canvas& c) {
    shapes::bullseye(c, 27, 27, 25);
    shapes::roundStar(c, 27, 28, 10, palette::kGold, palette::kGoldEdge, 1.5);
}

// Explosion stages, grown from 0.4 to full size and back by the effect.
void fire(Canvas& c) {
    const double m = c.width() / 2.0;
    c.star(m, m, m * 0.96, m * 0.58, 11, 0.1);
    c.strokePreserve({0xC0392B}, m * 0.06);
    c.fill({0xF2542D});
    c.star(m, m, m * 0.72, m * 0.44, 9, 0.3);
    c.fill({0xFF9F1C});
    c.circle(m, m, m * 0.34);
    c.fill({0xFFE066});
}

void spark(Canvas& c) {
    const double m = c.width() / 2.0;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.13;
        const double r0 = m * (i % 2 ? 0.3 : 0.2);
        const double r1 = m * (i % 2 ? 0.72 : 0.94);
        c.line(m + r0 * std::cos(a), m + r0 * std::sin(a), m + r1 * std::cos(a), m + r1 * std::sin(a),
               {0xFFD23F}, m * 0.09);
    }
    c.star(m, m, m * 0.4, m * 0.16, 4, 0);
    c.fill({0xFFFBE6});
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        c.star(m + m * 0.62 * std::cos(a), m + m * 0.62 * std::sin(a), m * 0.14, m * 0.05, 4);
        c.fill(palette::kWhite);
    }
}

void smoke(Canvas& c) {
    const double w = c.width();
    shapes::cloudPath(c, w * 0.04, w * 0.08, w * 0.92, w * 0.84);
    c.strokePreserve({0x8C8A99}, w * 0.04);
    c.fill({0xE6E4EC});
    shapes::cloudPath(c, w * 0.18, w * 0.18, w * 0.6, w * 0.5);
    c.fill(palette::kWhite.withAlpha(0.6));
}

// A bird that missed goes poof: a little cloud with feathers.
void poof(Canvas& c) {
    const double w = c.width();
    shapes::cloudPath(c, 8, 12, w - 16, w - 24);
    c.strokePreserve({0xA9A6B5}, 3);
    c.fill({0xF7F6FA});
    const double feathers[][3] = {{10, 14, -0.6}, {w - 12, 18, 0.7}, {w / 2, w - 8, 0.1}};
    for (const auto& f : feathers) {
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, f[0], f[1]);
        cairo_rotate(cr, f[2]);
        cairo_scale(cr, 1, 0.45);
        c.circle(0, 0, 8);
        cairo_restore(cr);
        c.fill(palette::kBirdBody);
    }
}

} // namespace

void addPhysicsArt(ArtCatalogue& art) {
    art["ImgSling"] = {52, 148, roveRozoSling};
    art["ImgSlingFront"] = {52, 44, roveRozoSlingFront};
    art["ImgSlingNew"] = {120, 135, newSling};

    art["Bird"] = {28, 26, [](Canvas& c) { shapes::bird(c, 14, 14, kBirdRadius); }};
    art["BirdInSling"] = {46, 46, birdInSling};
    art["BirdSplitWheel"] = {18, 14, [](Canvas& c) { shapes::bird(c, 9, 7.5, 5); }};
    art["BirdTrjectory"] = {
        8, 8, [](Canvas& c) { dot(c, palette::kWhite, palette::kOutline.withAlpha(0.6), 1.5); }};
    art["BirdTrace"] = {8, 8, [](Canvas& c) { dot(c, palette::kWhite.withAlpha(0), palette::kWhite, 2); }};
    art["BirdTrjectory2"] = {5, 5,
                             [](Canvas& c) { dot(c, palette::kWhite, palette::kOutline.withAlpha(0.5), 1); }};
    art["BirdTrace2"] = {5, 5,
                         [](Canvas& c) { dot(c, palette::kBirdBody.withAlpha(0.8), palette::kBirdBody, 1); }};

    art["ImgPhysicsBrick110x12"] = {110, 12, plank};
    art["ImgPhysicsWheel20"] = {20, 20, wheel};
    for (int level = 1; level <= 10; ++level)
        art["ImgDefence" + std::to_string(level)] = {12, 10 * level, defence};

    art["ImgTarget"] = {54, 54, [](Canvas& c) { shapes::targetBox(c, 0, 0, 54); }};
    art["ImgTargetTrickShot"] = {54, 54, trickTarget};
    art["ImgFlyingTarget"] = {94, 66, [](Canvas& c) { shapes::saucer(c, 0, 0, 94, 66); }};
    art["TrickBar"] = {150, 40, trickBar};
    art["TrickBarBack"] = {150, 40, trickBarBack};
    art["TrickBlocker"] = {64, 20, blocker};

    art["ImgExplosionPff"] = {80, 80, poof};
    art["ImgExplosionCartFire"] = {140, 140, fire};
    art["ImgExplosionCartSpark"] = {140, 140, spark};
    art["ImgExplosionCartCloud"] = {140, 140, smoke};
    art["ImgExplosionBaseFire"] = {200, 200, fire};
    art["ImgExplosionBaseSpark"] = {200, 200, spark};
    art["ImgExplosionBaseCloud"] = {200, 200, smoke};
}

} // namespace assetgen
