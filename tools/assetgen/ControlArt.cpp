// Buttons with icons, their bodies and symbols, and the result panels' pictures.
//
// Nearly all of these are recoloured in code (every pixel takes one colour, alpha kept), so each is
// drawn in the one colour it will be shown in and its details are holes cut into the shape. The
// right-hand column of the game screen uses 103 x 103 bodies; symbols laid over a body are about
// 64 pixels so a rim of body colour stays round them.

#include "Art.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr int kBody = 103;
constexpr double kBodyRadius = 26;

void body(Canvas& c, Rgb colour, double radius = kBodyRadius) {
    c.roundedRect(0, 0, c.width(), c.height(), radius);
    c.fill(colour);
}

// Back: an arrow pointing left.
void backButton(Canvas& c) {
    body(c, palette::kButton);
    shapes::arrow(c, 74, 51.5, 28, 51.5, 14, 24);
    c.cutOutStroke(14);
}

void infoButton(Canvas& c) {
    body(c, palette::kButton, 34);
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    c.circle(cx, cy, 36);
    c.cutOutStroke(8);
    c.circle(cx, cy - 17, 7);
    c.cutOut();
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), cx, cy - 3);
    cairo_line_to(c.cr(), cx, cy + 19);
    c.cutOutStroke(12);
}

// A sheet of paper with lines and a pencil: the scratch pad.
void notepadButton(Canvas& c) {
    body(c, palette::kButton);
    c.roundedRect(26, 20, 44, 60, 7);
    c.cutOutStroke(7);
    for (double y : {36.0, 48.0, 60.0}) {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), 36, y);
        cairo_line_to(c.cr(), 58, y);
        c.cutOutStroke(5);
    }
    // The pencil lies across the sheet's lower right corner; a body-coloured rim keeps it apart.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 70, 64);
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -9, -30, 18, 44);
    c.fill(palette::kButton);
    cairo_new_path(cr);
    cairo_rectangle(cr, -5.5, -26, 11, 28);
    cairo_move_to(cr, -5.5, 6);
    cairo_line_to(cr, 5.5, 6);
    cairo_line_to(cr, 0, 17);
    cairo_close_path(cr);
    c.cutOut();
    cairo_restore(cr);
}

// Close symbol for the notepad's hide button. The game shifts it 7 pixels right of the body's centre,
// so the cross is drawn 7 pixels left of the image's centre to come out centred.
void hideNotepadTop(Canvas& c) {
    const double cx = c.width() / 2.0 - 7;
    const double cy = c.height() / 2.0;
    c.line(cx - 20, cy - 20, cx + 20, cy + 20, palette::kBackground, 13);
    c.line(cx - 20, cy + 20, cx + 20, cy - 20, palette::kBackground, 13);
}

// An eraser wiping: clears a writing board.
void eraserTop(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 34, 28);
    cairo_rotate(cr, -M_PI / 5);
    c.roundedRect(-26, -14, 52, 28, 7);
    c.fill(palette::kBackground);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, -16);
    cairo_line_to(cr, -6, 16);
    c.cutOutStroke(5);
    cairo_restore(cr);
    for (double x : {8.0, 26.0, 44.0})
        c.line(x, 58, x + 10, 58, palette::kBackground, 5);
}

void pencilTop(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, M_PI / 4);
    c.setColour(palette::kBackground);
    cairo_rectangle(cr, -10, -34, 20, 44);
    cairo_fill(cr);
    cairo_move_to(cr, -10, 13);
    cairo_line_to(cr, 10, 13);
    cairo_line_to(cr, 0, 31);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Gaps mark the eraser end and where the wood meets the lead.
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -24);
    cairo_line_to(cr, 12, -24);
    c.cutOutStroke(4);
    cairo_restore(cr);
}

void checkTop(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 28);
    cairo_line_to(cr, 25, 43);
    cairo_line_to(cr, 54, 10);
    c.stroke(palette::kBackground, 13);
}

// Two arrows chasing each other round: a fresh level.
void recreateButton(Canvas& c) {
    body(c, palette::kButton);
    cairo_t* cr = c.cr();
    const double cx = 51.5;
    const double cy = 51.5;
    const double r = 26;
    for (double start : {M_PI * 1.1, M_PI * 0.1}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, start, start + M_PI * 0.72);
        c.cutOutStroke(10);
        const double end = start + M_PI * 0.72;
        const double hx = cx + r * std::cos(end);
        const double hy = cy + r * std::sin(end);
        const double tx = -std::sin(end);
        const double ty = std::cos(end);
        const double nx = std::cos(end);
        const double ny = std::sin(end);
        cairo_new_path(cr);
        cairo_move_to(cr, hx + tx * 14, hy + ty * 14);
        cairo_line_to(cr, hx + nx * 12, hy + ny * 12);
        cairo_line_to(cr, hx - nx * 12, hy - ny * 12);
        cairo_close_path(cr);
        c.cutOut();
    }
}

// An alarm clock: time slows down.
void clockButton(Canvas& c) {
    const double cx = 51.5;
    const double cy = 56;
    for (double side : {-1.0, 1.0}) {
        c.circle(cx + side * 30, cy - 36, 13);
        c.fill(palette::kButton);
        c.line(cx + side * 26, cy + 34, cx + side * 34, cy + 44, palette::kButton, 8);
    }
    c.circle(cx, cy, 41);
    c.fill(palette::kButton);
    c.circle(cx, cy, 33);
    c.cutOutStroke(4);
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        c.circle(cx + 24 * std::sin(a), cy - 24 * std::cos(a), 3.5);
        c.cutOut();
    }
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 20);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + 14, cy + 6);
    c.cutOutStroke(6);
}

// A pointing hand (full colour): shows a child where to touch. The game places it up and to the right of
// the thing to be touched, so the fingertip is in the lower left corner.
void hintHand(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 48, 116);
    cairo_rotate(cr, 0.42);
    const Rgb glove = palette::kWhite;
    const Rgb edge = palette::kOutline;
    auto part = [&](double x, double y, double w, double h, double r, Rgb fill) {
        c.roundedRect(x, y, w, h, r);
        c.strokePreserve(edge, 7);
        c.fill(fill);
    };
    part(-34, -104, 70, 30, 8, palette::kButton); // sleeve cuff
    part(-30, -80, 62, 72, 22, glove);            // back of the hand
    part(16, -60, 36, 18, 9, glove);              // thumb
    part(-30, -18, 17, 40, 8.5, glove);           // folded fingers
    part(-13, -18, 17, 36, 8.5, glove);
    part(4, -18, 17, 32, 8.5, glove);
    part(-8, -24, 18, 112, 9, glove); // the index finger, pointing down
    cairo_restore(cr);
}

// One arrow forking into three, between the bird and its three copies on the split button.
void splitTop(Canvas& c) {
    const Rgb col = palette::kBackground;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 22);
    cairo_line_to(cr, 22, 22);
    for (double y : {10.0, 22.0, 34.0}) {
        cairo_move_to(cr, 22, 22);
        cairo_line_to(cr, 38, y);
    }
    c.stroke(col, 7);
    for (double y : {10.0, 22.0, 34.0}) {
        // Filled heads, pointing along their branch.
        const double a = std::atan2(y - 22, 16);
        const double tipX = 38 + 13 * std::cos(a);
        const double tipY = y + 13 * std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, tipX, tipY);
        cairo_line_to(cr, 38 - 7 * std::sin(a), y + 7 * std::cos(a));
        cairo_line_to(cr, 38 + 7 * std::sin(a), y - 7 * std::cos(a));
        cairo_close_path(cr);
        c.fill(col);
    }
}

// A wheel button: a pale pane with a strong rim, so the arrow drawn on it in the same colour shows.
void splitWheel(Canvas& c) {
    c.roundedRect(3, 3, c.width() - 6, c.height() - 6, 20);
    c.fillPreserve(palette::kButton.withAlpha(0.3));
    c.stroke(palette::kButton, 6);
}

void splitWheelTop(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 7);
    cairo_line_to(cr, 16, 7);
    cairo_line_to(cr, 16, 0);
    cairo_line_to(cr, 32, 12);
    cairo_line_to(cr, 16, 24);
    cairo_line_to(cr, 16, 17);
    cairo_line_to(cr, 0, 17);
    cairo_close_path(cr);
    c.fill(palette::kButton);
}

// Go again: a circular arrow.
void restartButton(Canvas& c) {
    body(c, palette::kButton, 34);
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0 + 2;
    const double r = 30;
    const double end = -M_PI * 0.35;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI * 0.1 + M_PI * 0.2, end + 2 * M_PI);
    c.cutOutStroke(12);
    const double hx = cx + r * std::cos(end);
    const double hy = cy + r * std::sin(end);
    cairo_new_path(cr);
    cairo_move_to(cr, hx + 20 * -std::sin(end), hy + 20 * std::cos(end));
    cairo_line_to(cr, hx + 15 * std::cos(end), hy + 15 * std::sin(end));
    cairo_line_to(cr, hx - 15 * std::cos(end), hy - 15 * std::sin(end));
    cairo_close_path(cr);
    c.cutOut();
}

void sadFace(Canvas& c) {
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    c.circle(cx, cy, cx - 2);
    c.fill(palette::kButton);
    for (double side : {-1.0, 1.0}) {
        c.circle(cx + side * 22, cy - 14, 9);
        c.cutOut();
    }
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), cx, cy + 44, 28, -M_PI * 0.82, -M_PI * 0.18);
    c.cutOutStroke(9);
    // A tear under one eye.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 22, cy - 2);
    cairo_curve_to(cr, cx + 17, cy + 9, cx + 17, cy + 14, cx + 22, cy + 14);
    cairo_curve_to(cr, cx + 27, cy + 14, cx + 27, cy + 9, cx + 22, cy - 2);
    c.cutOut();
}

void wonStars(Canvas& c, int earned) {
    const double pos[3][3] = {{72, 84, 56}, {180, 70, 68}, {288, 84, 56}};
    for (int i = 0; i < 3; ++i) {
        if (i < earned)
            shapes::roundStar(c, pos[i][0], pos[i][1], pos[i][2], palette::kGold, palette::kGoldEdge, 5);
        else
            shapes::roundStar(c, pos[i][0], pos[i][1], pos[i][2], palette::kStarEmpty,
                              palette::kStarEmptyEdge, 5);
    }
}

void bigStar(Canvas& c) {
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0 + 4;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        c.line(cx + 60 * std::cos(a), cy + 60 * std::sin(a), cx + 72 * std::cos(a), cy + 72 * std::sin(a),
               palette::kGold, 6);
    }
    shapes::roundStar(c, cx, cy, 64, palette::kGold, palette::kGoldEdge, 6);
}

void progressDot(Canvas& c, bool done) {
    c.circle(13, 13, 11);
    if (done) {
        c.fillPreserve({0x4CAF50});
        c.stroke({0x2E7D32}, 3);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), 7.5, 13.5);
        cairo_line_to(c.cr(), 11.5, 17.5);
        cairo_line_to(c.cr(), 18.5, 9);
        c.stroke(palette::kWhite, 3);
    } else {
        c.fillPreserve({0xEEDDD7});
        c.stroke({0xC9AEA6}, 3);
    }
}

void closeTop(Canvas& c) {
    const double m = c.width() / 2.0;
    c.line(m - 14, m - 14, m + 14, m + 14, palette::kBackground, 9);
    c.line(m - 14, m + 14, m + 14, m - 14, palette::kBackground, 9);
}

void scrollTop(Canvas& c, bool up) {
    cairo_t* cr = c.cr();
    const double y0 = up ? 28 : 8;
    const double y1 = up ? 8 : 28;
    cairo_new_path(cr);
    cairo_move_to(cr, 10, y0);
    cairo_line_to(cr, 32, y1);
    cairo_line_to(cr, 54, y0);
    c.stroke(palette::kButton, 11);
}

void scrollBody(Canvas& c) {
    body(c, palette::kBackground, 22);
}

// The reset button's left symbol keeps its own colours: two gold stars heading for the bin.
void resetStars(Canvas& c) {
    shapes::roundStar(c, 38, 40, 34, palette::kGold, palette::kGoldEdge, 4);
    shapes::roundStar(c, 74, 64, 28, palette::kGold, palette::kGoldEdge, 4);
    shapes::arrow(c, 106, 50, 146, 50, 9, 16);
    c.stroke(palette::kBackground, 9);
}

void trashBin(Canvas& c) {
    const Rgb col = palette::kBackground;
    c.roundedRect(28, 2, 24, 12, 5);
    c.stroke(col, 6);
    c.roundedRect(6, 12, 68, 12, 5);
    c.fill(col);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 28);
    cairo_line_to(cr, 68, 28);
    cairo_line_to(cr, 62, 94);
    cairo_line_to(cr, 18, 94);
    cairo_close_path(cr);
    c.fillPreserve(col);
    c.stroke(col, 6);
    for (double x : {28.0, 40.0, 52.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x + (x - 40) * 0.12, 82);
        c.cutOutStroke(5);
    }
}

// Halves of the two-sided notation switch: each rounded on its outer side only, with a small gap at
// the inner edge so the two halves read as two buttons.
void switchHalf(Canvas& c, bool left) {
    const double w = c.width() - 3;
    const double h = c.height();
    const double r = 40;
    const double x = left ? 0 : 3;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, x + w, 0);
        cairo_line_to(cr, x + w, h);
        cairo_arc(cr, x + r, h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, r, r, M_PI, 3 * M_PI / 2);
    } else {
        cairo_move_to(cr, x, 0);
        cairo_arc(cr, x + w - r, r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, h - r, r, 0, M_PI / 2);
        cairo_line_to(cr, x, h);
    }
    cairo_close_path(cr);
    c.fill(palette::kButton);
}

} // namespace

void addControlArt(ArtCatalogue& art) {
    art["ImgBtn_BackToSelection"] = {kBody, kBody, backButton};
    art["ImgBtn_Info"] = {234, 107, infoButton};
    art["ImgBtnBottom"] = {kBody, kBody, [](Canvas& c) { body(c, palette::kButton); }};
    art["ImgBtnPencilTop"] = {64, 64, pencilTop};
    art["ImgBtnCheckTop"] = {64, 54, checkTop};
    art["ImgBtnRecreateLevel"] = {kBody, kBody, recreateButton};
    art["ImgBtn_Clock"] = {kBody, kBody, clockButton};
    art["ImgHint"] = {132, 214, hintHand};
    art["ImgBtnSplitTop"] = {58, 44, splitTop};
    art["ImgBtnSplitWheel"] = {84, 64, splitWheel};
    art["ImgBtnSplitWheelTop"] = {32, 24, splitWheelTop};

    art["ImgBtn_Restart"] = {128, 120, restartButton};
    art["ImgGameLostFace"] = {132, 132, sadFace};
    art["ImgYouWonSingleBigStar"] = {160, 156, bigStar};
    for (int n = 1; n <= 3; ++n)
        art["ImgYouWonStars" + std::to_string(n)] = {360, 150, [n](Canvas& c) { wonStars(c, n); }};
    art["ImgProgressGreen"] = {26, 26, [](Canvas& c) { progressDot(c, true); }};
    art["ImgProgressGrey"] = {26, 26, [](Canvas& c) { progressDot(c, false); }};

    art["ImgBtnClose"] = {80, 80, [](Canvas& c) {
                              c.circle(40, 40, 39);
                              c.fill(palette::kButton);
                          }};
    art["ImgBtnCloseTop"] = {44, 44, closeTop};
    art["ImgBtnScrollUp"] = {200, 72, scrollBody};
    art["ImgBtnScrollDown"] = {200, 72, scrollBody};
    art["ImgBtnScrollUpTop"] = {64, 36, [](Canvas& c) { scrollTop(c, true); }};
    art["ImgBtnScrollDownTop"] = {64, 36, [](Canvas& c) { scrollTop(c, false); }};

    art["ImgBtnReset"] = {554, 121, [](Canvas& c) { body(c, palette::kButton, 40); }};
    art["ImgBtnResetTop1"] = {156, 100, resetStars};
    art["ImgBtnResetTop2"] = {80, 98, trashBin};
    art["ImgBtnBgSelectLeft"] = {277, 121, [](Canvas& c) { switchHalf(c, true); }};
    art["ImgBtnBgSelectRight"] = {277, 121, [](Canvas& c) { switchHalf(c, false); }};

    art["btnShowNotepad_png"] = {kBody, kBody, notepadButton};
    art["btnHideNotepad_png"] = {kBody, kBody, [](Canvas& c) { body(c, palette::kButton); }};
    art["btnHideNotepad_TOP_png"] = {78, 60, hideNotepadTop};
    art["btnResetNotepad_TOP_png"] = {66, 66, eraserTop};
}

} // namespace assetgen
