/*
 * Draws shapes and text on a cairo image surface and saves the result as a PNG. Shape methods
 * replace the context's current path, and a later fill, stroke or cut-out uses that path up,
 * unless the preserving form keeps it for another pass. The drawing methods are const because they
 * change the cairo objects behind the pointers, not the members. One Canvas owns its surface and
 * context, and a move hands both over.
 */
#include "Canvas.h"
#include "IndexedPng.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace assetgen {

namespace {

// The caller owns the layout and must unref it. The description can be freed here because the
// layout keeps its own copy. The size is in Pango units, so 48 pixels become 48 * 1024.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const std::string& family, double pixelSize) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(family.c_str());
    pango_font_description_set_absolute_size(desc, pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Hinted metrics would snap glyph positions to whole pixels at one size and not at another; the art is
// scaled freely, so measure it unhinted.
void useUnhintedFonts(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // The context copies the options, so they are destroyed straight after. Layouts take them from
    // the context, which is why the constructor sets them before any text is measured.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace

// The context is made from the surface, so mSurface must be declared before mCr: members are
// initialised in declaration order, whatever the order here.
Canvas::Canvas(int width, int height)
    : mWidth(width), mHeight(height),
      mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), mCr(cairo_create(mSurface)) {
    cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
    useUnhintedFonts(mCr);
}

Canvas::~Canvas() {
    release();
}

// The source is left with null handles, so its destructor frees nothing. It keeps its size but can
// no longer be drawn on.
Canvas::Canvas(Canvas&& other) noexcept
    : mWidth(other.mWidth), mHeight(other.mHeight), mSurface(std::exchange(other.mSurface, nullptr)),
      mCr(std::exchange(other.mCr, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // Without this test, a self-move would destroy the very handles it is about to take.
    if (this != &other) {
        release();
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mSurface = std::exchange(other.mSurface, nullptr);
        mCr = std::exchange(other.mCr, nullptr);
    }
    return *this;
}

void Canvas::release() {
    if (mCr)
        cairo_destroy(mCr);
    if (mSurface)
        cairo_surface_destroy(mSurface);
    // Nulling both handles makes a second call harmless.
    mCr = nullptr;
    mSurface = nullptr;
}

void Canvas::setColour(Rgb c) const {
    cairo_set_source_rgba(mCr, c.r(), c.g(), c.b(), c.alpha);
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) const {
    // A radius over half the shorter side would make the corners overlap: for 40 by 20, a radius
    // of 15 becomes 10. The straight sides come from cairo, which joins each arc to the end of the
    // one before.
    radius = std::min(radius, std::min(w, h) / 2);
    cairo_new_path(mCr);
    cairo_arc(mCr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(mCr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(mCr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(mCr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(mCr);
}

void Canvas::circle(double cx, double cy, double radius) const {
    cairo_new_path(mCr);
    cairo_arc(mCr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(mCr);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double rotation) const {
    cairo_new_path(mCr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Rows grow downwards, so -pi/2 puts the first outer tip straight up when rotation is 0.
        // Five points give ten corners, 36 degrees apart, outer and inner in turn.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(mCr, x, y);
        else
            cairo_line_to(mCr, x, y);
    }
    cairo_close_path(mCr);
}

void Canvas::fill(Rgb c) const {
    setColour(c);
    cairo_fill(mCr);
}

void Canvas::fillPreserve(Rgb c) const {
    setColour(c);
    cairo_fill_preserve(mCr);
}

void Canvas::stroke(Rgb c, double width) const {
    setColour(c);
    cairo_set_line_width(mCr, width);
    cairo_stroke(mCr);
}

void Canvas::strokePreserve(Rgb c, double width) const {
    setColour(c);
    cairo_set_line_width(mCr, width);
    cairo_stroke_preserve(mCr);
}

void Canvas::cutOut() const {
    // The clear operator erases to transparent and must not leak into later drawing, hence the
    // save and restore. The path is not part of the saved state, so the fill still uses it up.
    cairo_save(mCr);
    cairo_set_operator(mCr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(mCr);
    cairo_restore(mCr);
}

void Canvas::cutOutStroke(double width) const {
    cairo_save(mCr);
    cairo_set_operator(mCr, CAIRO_OPERATOR_CLEAR);
    // Set inside the saved state, so the caller's line width comes back as well.
    cairo_set_line_width(mCr, width);
    cairo_stroke(mCr);
    cairo_restore(mCr);
}

// The round caps carry the line half its width beyond each end point.
void Canvas::line(double x0, double y0, double x1, double y1, Rgb c, double width) const {
    cairo_new_path(mCr);
    cairo_move_to(mCr, x0, y0);
    cairo_line_to(mCr, x1, y1);
    stroke(c, width);
}

double Canvas::textPath(const std::string& text, const std::string& family, double pixelSize, double x,
                        double y, TextAnchor anchor) const {
    PangoLayout* layout = makeLayout(mCr, text, family, pixelSize);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    // The text is centred by its ink, not its advance, for either anchor. With ink.x 2, ink.width
    // 20 and x 100, left is 88 and the ink covers 90-110. The anchor changes only the vertical
    // rule: ink centre on y, or first baseline on y.
    double left = x - ink.x - ink.width / 2.0;
    double top = (anchor == TextAnchor::InkCentre) ? y - ink.y - ink.height / 2.0 : y - baseline;
    cairo_new_path(mCr);
    cairo_move_to(mCr, left, top);
    pango_cairo_layout_path(mCr, layout);
    // The outlines are already in the context's path, so the layout can go. The path is left for
    // the caller to fill, stroke or cut out.
    g_object_unref(layout);
    return ink.width;
}

void Canvas::text(const std::string& text, const std::string& family, double pixelSize, double x, double y,
                  Rgb c, TextAnchor anchor) const {
    textPath(text, family, pixelSize, x, y, anchor);
    fill(c);
}

bool Canvas::writePng(const std::string& path, std::string& error) const {
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(mSurface);
    if (auto png = indexedPng(mSurface)) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        // Flushing before the test brings out errors that buffering would hide; a failed open ends
        // up here too.
        if (!out.flush()) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    }
    // Reached when indexedPng yields nothing; cairo then writes the surface itself. The error text
    // is set only on failure.
    const cairo_status_t status = cairo_surface_write_to_png(mSurface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace assetgen
