// The topic selection screen and the game-kind dialog: one picture per game kind (drawn left on a
// 400 x 200 white button, beside the star count), the sling badge, the lock and the logo.
//
// Each kind's picture is a small scene in a rounded frame, showing what the child will do in that game.

#include "Art.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// Fills the current path, so the caller must have one ready. The colours run over the whole canvas
// height, not the height of the path.
void verticalGradient(const Canvas& c, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgb(p, 0, top.r(), top.g(), top.b());
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r(), bottom.g(), bottom.b());
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

// Runs `content` clipped to a rounded frame with a soft background, then outlines the frame.
template <typename Fn> void framedScene(Canvas& c, Rgb top, Rgb bottom, Fn content) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_save(cr);
    c.roundedRect(3, 3, w - 6, h - 6, 20);
    // The preserved path is the one verticalGradient fills; the clip then cuts off whatever the
    // content draws past the frame.
    cairo_clip_preserve(cr);
    verticalGradient(c, top, bottom);
    content();
    cairo_restore(cr);
    // cairo_restore lifts the clip but does not bring back a path, so the frame is traced again.
    // Without the clip the 5-pixel line keeps its full width: centred 3 pixels in, it covers 0.5
    // to 5.5 pixels from the edge.
    c.roundedRect(3, 3, w - 6, h - 6, 20);
    c.stroke(palette::kOutline.withAlpha(0.55), 5);
}

// Each dot is filled separately, so with a translucent colour two overlapping dots would look
// denser where they meet.
void dots(Canvas& c, std::initializer_list<std::pair<double, double>> points, Rgb colour, double r) {
    for (const auto& [x, y] : points) {
        c.circle(x, y, r);
        c.fill(colour);
    }
}

// Grass from y down to the canvas edge, with a darker band over its top 5 pixels: for y 128 the
// band covers 128 to 133.
void ground(Canvas& c, double y) {
    cairo_rectangle(c.cr(), 0, y, c.width(), c.height() - y);
    c.fill({0x8CCB6E});
    cairo_rectangle(c.cr(), 0, y, c.width(), 5);
    c.fill({0x5FA046});
}

void trainer(Canvas& c) {
    framedScene(c, {0x3F7D62}, {0x2F6A52}, [&] {
        c.text("7\u22123=", palette::kFontBold, 62, 100, 76, {0xF4F1E8});
        // The answer as a child writes it: a handwritten 4 in the pen colour.
        cairo_t* cr = c.cr();
        // The bent line and the stem are two subpaths, so one stroke call paints both in the same
        // pen.
        cairo_new_path(cr);
        cairo_move_to(cr, 196, 46);
        cairo_line_to(cr, 178, 88);
        cairo_line_to(cr, 214, 88);
        cairo_move_to(cr, 204, 62);
        cairo_line_to(cr, 202, 108);
        c.stroke({0xFFB3C7}, 9);
        c.line(30, 128, 220, 128, {0xB7773E}, 8);
    });
}

void slingScene(Canvas& c) {
    framedScene(c, {0xAEDCF5}, {0xE3F4FC}, [&] {
        ground(c, 128);
        shapes::woodenSling(c, 48, 14, 70, 98, 132, 8);
        shapes::bird(c, 48, 74, 11);
        dots(c, {{78, 46}, {104, 32}, {130, 26}, {156, 28}, {180, 38}}, palette::kWhite, 4);
        // A cart: plank on two wheels with its target on top.
        c.roundedRect(160, 104, 72, 12, 4);
        c.fillPreserve(palette::kWood);
        c.stroke(palette::kWoodDark, 2);
        // Wheels centred at 120 with radius 8 reach down to 128, the y given to ground(), and
        // overlap the plank, which ends at 116. Move the cart and the ground together.
        for (double x : {174.0, 218.0}) {
            c.circle(x, 120, 8);
            c.fillPreserve({0x3B3B48});
            c.stroke(palette::kOutline, 2);
        }
        shapes::targetBox(c, 182, 64, 38);
    });
}

void space(Canvas& c) {
    framedScene(c, {0x1D2454}, {0x3A2F6B}, [&] {
        dots(c, {{20, 20}, {60, 40}, {120, 18}, {230, 30}, {200, 150}, {40, 120}, {150, 170}, {95, 95}},
             {0xFFF6C8}, 2);
        // The translucent disc goes first, so the solid one of radius 32 leaves a 24-pixel glow
        // around it.
        c.circle(160, 96, 56);
        c.fill({0x9AD1FF, 0.22});
        c.circle(160, 96, 32);
        c.fillPreserve({0xF08A5D});
        c.stroke({0xA8482A}, 3);
        c.circle(150, 86, 8);
        c.fill({0xFFFFFF, 0.3});
        shapes::targetBox(c, 188, 30, 40);
        // The dots climb from the bird towards the planet in equal steps, 18 right and 12 up.
        dots(c, {{48, 150}, {66, 138}, {84, 126}, {102, 114}}, palette::kWhite, 3);
        shapes::bird(c, 32, 160, 11);
    });
}

void trickShot(Canvas& c) {
    framedScene(c, {0xC7E9FB}, {0xF2FAFE}, [&] {
        // The target sits in a cup at the top right; the bird reaches it off a tilted bar.
        shapes::bullseye(c, 206, 40, 22);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        // With the origin moved to the bar's centre, the rotation turns the bar in place. Cairo's
        // y axis points down, so the negative angle lifts the right end.
        cairo_translate(cr, 104, 96);
        cairo_rotate(cr, -0.5);
        c.roundedRect(-52, -11, 104, 22, 11);
        c.fillPreserve({0x6FB7E9});
        c.stroke({0x2E6E9E}, 3);
        cairo_restore(cr);
        // Placed after cairo_restore, so these are plain picture coordinates. The path meets the
        // bar near (88, 96), then turns up steeply towards the target.
        dots(c, {{40, 130}, {56, 118}, {72, 106}, {88, 96}, {108, 72}, {132, 60}, {158, 50}, {180, 44}},
             {0x45283C, 0.6}, 3);
        shapes::bird(c, 28, 136, 11);
    });
}

void airShot(Canvas& c) {
    framedScene(c, {0xAEDCF5}, {0xE3F4FC}, [&] {
        shapes::saucer(c, 140, 22, 94, 66);
        // Steps of 10 right and 18 up end at (170, 92), just below the saucer, whose box ends at
        // 22 + 66 = 88.
        dots(c, {{140, 146}, {150, 128}, {160, 110}, {170, 92}}, palette::kWhite, 4);
        shapes::woodenSling(c, 112, 20, 138, 160, 190, 8);
        shapes::bird(c, 128, 150, 11);
    });
}

void mathAttack(Canvas& c) {
    framedScene(c, {0xF6C7D3}, {0xFCE8DC}, [&] {
        shapes::saucer(c, 18, 14, 70, 50);
        shapes::saucer(c, 100, 40, 70, 50);
        shapes::saucer(c, 178, 12, 70, 50);
        // The 190 lies past this picture's height of 186; the frame's clip cuts whatever is drawn
        // that low.
        shapes::woodenSling(c, 129, 20, 138, 160, 190, 8);
        shapes::bird(c, 129, 146, 11);
        dots(c, {{132, 124}, {134, 108}}, palette::kWhite, 4);
    });
}

// A number card being dragged onto the gap of an equation.
void dragAndDrop(Canvas& c) {
    framedScene(c, {0xFFF3EC}, {0xFCE3D8}, [&] {
        c.roundedRect(136, 34, 84, 84, 16);
        const double dash[] = {10, 7};
        cairo_set_dash(c.cr(), dash, 2, 0);
        c.stroke(palette::kButton, 5);
        // The dash setting stays on the context until changed; without this reset the card's
        // outline and the arrow would be dashed too.
        cairo_set_dash(c.cr(), nullptr, 0, 0);
        c.text("?", palette::kFontBold, 60, 178, 76, palette::kButton);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, 70, 84);
        cairo_rotate(cr, -0.18);
        // Centred on the moved origin, so the card and its number tilt together about the card's
        // middle.
        c.roundedRect(-40, -40, 80, 80, 16);
        c.fillPreserve(palette::kWhite);
        c.stroke(palette::kOutline, 4);
        c.text("5", palette::kFontBold, 62, 0, 0, palette::kInk);
        cairo_restore(cr);
        // Drawn last and in untilted coordinates: it starts over the card and ends at x 146,
        // inside the gap that begins at 136.
        shapes::arrow(c, 112, 100, 146, 88, 5, 10);
        c.stroke(palette::kButton, 5);
    });
}

// The bird is drawn second so that it lies over the sling; both share the x of 32, the middle of
// the 64-pixel picture.
void slingBadge(Canvas& c) {
    shapes::woodenSling(c, 32, 18, 8, 38, 66, 8);
    shapes::bird(c, 32, 16, 11);
}

// The logo: a subtraction on colourful tiles, with a star.
void logo(Canvas& c) {
    const char* chars[] = {"5", "\u2212", "2", "=", "3"};
    const Rgb tiles[] = {{0xB83B5E}, {0xF08A5D}, {0x6FB7E9}, {0x8CCB6E}, {0xF6B93B}};
    cairo_t* cr = c.cr();
    // The tile centres are 176 apart and the tiles 152 wide, leaving about 24 pixels between them.
    // The last centre is 120 + 4 * 176 = 824, which leaves room for the star at 948.
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 120 + i * 176, 128);
        cairo_rotate(cr, (i % 2 ? 0.07 : -0.06));
        c.roundedRect(-76, -80, 152, 160, 34);
        cairo_save(cr);
        cairo_translate(cr, 5, 8);
        c.fill({0x45283C, 0.2});
        cairo_restore(cr);
        c.roundedRect(-76, -80, 152, 160, 34);
        c.fillPreserve(tiles[i]);
        c.stroke({0xFFFFFF}, 8);
        c.textPath(chars[i], palette::kFontBold, 140, 0, -4);
        // The outline goes under the white fill, which hides its inner half, so about 5 of the 10
        // pixels show around the character.
        c.strokePreserve({0x45283C, 0.35}, 10);
        c.fill(palette::kWhite);
        cairo_restore(cr);
    }
    shapes::roundStar(c, 948, 40, 36, palette::kGold, palette::kGoldEdge, 4);
    shapes::roundStar(c, 30, 214, 22, palette::kGold, palette::kGoldEdge, 3);
}

} // namespace

// The sizes here become the canvas sizes. The frame follows them, but the scenes use fixed
// coordinates, so a new size also needs its scene adjusted.
void addSelectionArt(ArtCatalogue& art) {
    art["ImgBtn_StartTrainer"] = {250, 150, trainer};
    art["ImgBtn_StartRoveRozo"] = {250, 160, slingScene};
    art["ImgBtn_StartDezuzaz"] = {258, 186, space};
    art["ImgBtn_StartTrickShot"] = {254, 150, trickShot};
    art["ImgBtn_StartAirShot"] = {258, 186, airShot};
    art["ImgBtn_StartMathAttack"] = {258, 186, mathAttack};
    art["ImgBtn_StartDnD"] = {250, 150, dragAndDrop};
    art["ImgSlingFull"] = {64, 68, slingBadge};
    art["ImgLock"] = {48, 62,
                      [](Canvas& c) { shapes::padlock(c, 4, 4, 40, palette::kButtonDark, palette::kCream); }};
    art["ImgLogo"] = {1000, 240, logo};
}

} // namespace assetgen
