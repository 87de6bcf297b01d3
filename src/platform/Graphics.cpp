/*
 * Records drawing calls as a list of Op values and replays them with cairo. draw cuts the list
 * into runs at each beginFill and endFill; for each run fillPass paints the area and strokePass
 * then paints the lines, carrying the Pen on to the next run. render skips pictures outside the
 * frame, draws pixel exact ones directly and sends the others through PictureCopy, which is given
 * mVersion to identify the commands. The extents used for bounds, ink and hit tests are worked out
 * by extent on demand and cached until the next change.
 */
#include "platform/Graphics.h"

#include "platform/DisplayObject.h"
#include "platform/internal/PictureCopy.h"
#include "platform/internal/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Graphics::Graphics(const DisplayObject* owner) : mOwner(owner), mCopy(std::make_unique<PictureCopy>()) {}

Graphics::~Graphics() = default;

void Graphics::changing() const {
    if (mOwner) {
        mOwner->changing();
    } else {
        DisplayObject::invalidate();
    }
    // The caches are dropped after the notice, not before: mOps still holds the old commands at
    // that point, and extents measured during the notice must not outlive the change.
    mBoundsStroke.reset();
    mBoundsPlain.reset();
    mBoundsInk.reset();
}

void Graphics::add(const Op& op) {
    changing();
    ++mVersion;
    mOps.push_back(op);
}

void Graphics::clear() {
    changing();
    // The version goes up here too instead of back to 0, so a number once used does not return for
    // different commands.
    ++mVersion;
    mOps.clear();
}

// strokePass, extent and pixelExact read the numbers by position: v[0] is the thickness, v[1] the
// alpha, v[2] the miter limit. The two unnamed arguments have no effect on the drawing.
void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool, const char*, Caps caps,
                         Joints joints, double miterLimit) {
    Op op{OpKind::LineStyle};
    op.v[0] = thickness;
    op.v[1] = alpha;
    op.v[2] = miterLimit;
    op.color = color;
    op.caps = caps;
    op.joints = joints;
    add(op);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    Op op{OpKind::BeginFill};
    op.color = color;
    op.v[0] = alpha;
    add(op);
}

void Graphics::endFill() {
    add(Op{OpKind::EndFill});
}

void Graphics::addShape(OpKind kind, std::initializer_list<double> values) {
    Op op{kind};
    // Nothing checks the count here, so callers must pass no more than the six values v can hold.
    // Slots not given stay 0.
    std::copy(values.begin(), values.end(), op.v);
    add(op);
}

void Graphics::moveTo(double x, double y) {
    addShape(OpKind::MoveTo, {x, y});
}

void Graphics::lineTo(double x, double y) {
    addShape(OpKind::LineTo, {x, y});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    addShape(OpKind::CurveTo, {cx, cy, ax, ay});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    addShape(OpKind::Rect, {x, y, w, h});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    addShape(OpKind::RoundRect, {x, y, w, h, ew, std::isnan(eh) ? ew : eh});
}

void Graphics::drawCircle(double x, double y, double r) {
    addShape(OpKind::Circle, {x, y, r});
}

namespace {

// NaN as the default thickness means no line is drawn until a lineStyle command sets one, while 0
// counts as drawn. strokePass fills this struct by position, so the order of the first six fields
// matters.
struct Line {
    double thickness = NAN;
    double alpha = 1;
    double miterLimit = 3;
    std::uint32_t color = 0;
    Graphics::Caps caps = Graphics::Caps::Round;
    Graphics::Joints joints = Graphics::Joints::Round;
    bool drawn() const { return !std::isnan(thickness); }
};

void setSourceColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // Takes the colour as 0xRRGGBB: 0xFF8000 gives 1.0, about 0.502 and 0.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// Strokes the current path with a line style; thickness 0 is one device pixel wide at any scale.
void stroke(cairo_t* cr, const Line& l, const Matrix& toDevice, double alpha) {
    // Cairo measures the width in the units of the current matrix, so a hairline is divided by the
    // mean scale, the root of the determinant. At scale 2 the determinant is 4 and the width 0.5,
    // which is one pixel again. The lower limit avoids a division by zero when the matrix flattens
    // everything.
    double t =
        l.thickness <= 0
            ? 1.0 / std::max(1e-9, std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c)))
            : l.thickness;
    cairo_set_line_width(cr, t);
    cairo_set_line_cap(cr, l.caps == Graphics::Caps::Round    ? CAIRO_LINE_CAP_ROUND
                           : l.caps == Graphics::Caps::Square ? CAIRO_LINE_CAP_SQUARE
                                                              : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, l.joints == Graphics::Joints::Round   ? CAIRO_LINE_JOIN_ROUND
                            : l.joints == Graphics::Joints::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                  : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, l.miterLimit);
    setSourceColour(cr, l.color, l.alpha * alpha);
    cairo_stroke(cr);
}

} // namespace

struct Graphics::Pen {
    Line line;
    double x = 0, y = 0;
};

void Graphics::appendShape(cairo_t* cr, const Op& op) {
    const double* v = op.v;
    switch (op.kind) {
    case OpKind::Rect:
        cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
        break;
    case OpKind::RoundRect: { // the ellipse sizes are diameters
        double x = v[0], y = v[1], w = v[2], h = v[3];
        // A radius is held to half the side. For a 100 by 20 rectangle with a 40 by 40 ellipse, rx
        // is 20 and ry is 10.
        double rx = std::min(std::abs(v[4]) / 2, std::abs(w) / 2),
               ry = std::min(std::abs(v[5]) / 2, std::abs(h) / 2);
        // Scaling by zero would give cairo a matrix it cannot invert and put the context into an
        // error state, so square corners take this way out.
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(cr, x, y, w, h);
            break;
        }
        cairo_new_sub_path(cr);
        // Draws a quarter of a unit circle stretched to the ellipse. The restore undoes the matrix
        // but keeps the arc, since the path is not part of cairo's saved state.
        auto corner = [&](double cx, double cy, double a0) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, a0, a0 + std::numbers::pi / 2);
            cairo_restore(cr);
        };
        // Top right, bottom right, bottom left, top left: cairo_arc joins each arc to the end of
        // the one before, and these joins are the straight sides.
        corner(x + w - rx, y + ry, -std::numbers::pi / 2);
        corner(x + w - rx, y + h - ry, 0);
        corner(x + rx, y + h - ry, std::numbers::pi / 2);
        corner(x + rx, y + ry, std::numbers::pi);
        cairo_close_path(cr);
        break;
    }
    case OpKind::Circle:
        // Without a new sub-path cairo would draw a line from the current point to the start of
        // the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, v[0], v[1], std::abs(v[2]), 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
        break;
    default:
        break;
    }
}

void Graphics::appendSegment(cairo_t* cr, const Op& op, double& x, double& y) {
    if (op.kind == OpKind::LineTo) {
        cairo_line_to(cr, op.v[0], op.v[1]);
        x = op.v[0];
        y = op.v[1];
        return;
    }
    // A quadratic curve is the cubic whose control points lie 2/3 of the way from each end to the
    // quadratic's control point (degree elevation), so cairo draws it exactly.
    double cx = op.v[0], cy = op.v[1], ax = op.v[2], ay = op.v[3];
    // From (0, 0) with control (30, 60) and end (60, 0), the cubic's control points are (20, 40)
    // and (40, 40). This needs x and y to still hold the start, so they are moved afterwards.
    cairo_curve_to(cr, x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), ax + 2.0 / 3 * (cx - ax),
                   ay + 2.0 / 3 * (cy - ay), ax, ay);
    x = ax;
    y = ay;
}

bool Graphics::isShape(OpKind kind) {
    return kind == OpKind::Rect || kind == OpKind::RoundRect || kind == OpKind::Circle;
}

// The run's shapes and polylines as one path; a polyline starts where the pen is.
void Graphics::buildFillPath(cairo_t* cr, std::size_t from, std::size_t to, double x, double y) const {
    // True while a polyline is under way in the path. A shape ends it, so the next line starts
    // again from the pen, which shapes do not move. The position is passed by value, so strokePass
    // later begins the run from the same place.
    bool open = false;
    for (std::size_t i = from; i < to; ++i) {
        const Op& op = mOps[i];
        if (op.kind == OpKind::MoveTo) {
            cairo_move_to(cr, op.v[0], op.v[1]);
            open = true;
            x = op.v[0];
            y = op.v[1];
        } else if (op.kind == OpKind::LineTo || op.kind == OpKind::CurveTo) {
            if (!open)
                cairo_move_to(cr, x, y);
            open = true;
            appendSegment(cr, op, x, y);
        } else if (isShape(op.kind)) {
            open = false;
            appendShape(cr, op);
        }
    }
}

void Graphics::fillPass(cairo_t* cr, std::size_t from, std::size_t to, const Op& fill, const Pen& pen,
                        double alpha) const {
    cairo_new_path(cr);
    // Where shapes of one run overlap twice, the area is left unpainted: a circle inside a
    // rectangle makes a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    buildFillPath(cr, from, to, pen.x, pen.y);
    setSourceColour(cr, fill.color, fill.v[0] * alpha);
    cairo_fill(cr);
}

// Lines of the run, each stretch of one style stroked as one path so its joints are drawn; moves the
// pen and takes up line styles on the way.
void Graphics::strokePass(cairo_t* cr, std::size_t from, std::size_t to, Pen& pen, const Matrix& toDevice,
                          double alpha) const {
    bool open = false;
    Line openLine;
    // Strokes what has been gathered and starts a new path. It has to run before a style or
    // position change, or the lines already gathered would join up with what follows.
    auto flush = [&] {
        if (open)
            stroke(cr, openLine, toDevice, alpha);
        open = false;
        cairo_new_path(cr);
    };
    cairo_new_path(cr);
    for (std::size_t i = from; i < to; ++i) {
        const Op& op = mOps[i];
        switch (op.kind) {
        case OpKind::LineStyle:
            flush();
            pen.line = Line{op.v[0], op.v[1], op.v[2], op.color, op.caps, op.joints};
            break;
        case OpKind::MoveTo:
            flush();
            pen.x = op.v[0];
            pen.y = op.v[1];
            break;
        case OpKind::LineTo:
        case OpKind::CurveTo:
            if (!pen.line.drawn()) {
                // The end point is in v[0] and v[1] for a line, but in v[2] and v[3] for a curve,
                // whose first pair is the control point. Invisible lines still move the pen.
                int end = op.kind == OpKind::LineTo ? 0 : 2;
                pen.x = op.v[end];
                pen.y = op.v[end + 1];
                break;
            }
            if (!open) {
                cairo_move_to(cr, pen.x, pen.y);
                open = true;
                openLine = pen.line;
            }
            appendSegment(cr, op, pen.x, pen.y);
            break;
        default:
            if (isShape(op.kind)) {
                // A waiting polyline is stroked first, so that the shape gets its own path and the
                // order of painting follows the commands.
                flush();
                if (pen.line.drawn()) {
                    appendShape(cr, op);
                    stroke(cr, pen.line, toDevice, alpha);
                    cairo_new_path(cr);
                }
            }
            break;
        }
    }
    flush();
}

// Walks the commands as the runtime draws them: each fill (from beginFill to endFill or the next
// beginFill) is filled as one even-odd path and closed, then its lines are stroked on top.
void Graphics::draw(cairo_t* cr, const Matrix& toDevice, double alpha) const {
    // The fields match cairo's order xx, yx, xy, yy, x0, y0. cairo_set_matrix replaces the matrix
    // instead of adding to it, which is why render saves and restores the context around a direct
    // draw.
    cairo_matrix_t cm{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
    cairo_set_matrix(cr, &cm);
    Pen pen;
    const Op* fill = nullptr; // the beginFill in effect
    std::size_t from = 0;
    // Runs one step past the last command to finish the final run. For lineStyle, beginFill,
    // drawRect, endFill the runs are [0, 1), [2, 3) filled, and the empty [4, 4).
    for (std::size_t i = 0; i <= mOps.size(); ++i) {
        bool end = i == mOps.size();
        if (!end && mOps[i].kind != OpKind::BeginFill && mOps[i].kind != OpKind::EndFill)
            continue;
        // The fill goes first, both to lie under the lines and because strokePass moves the pen,
        // whose position at the start of the run the fill needs.
        if (fill)
            fillPass(cr, from, i, *fill, pen, alpha);
        strokePass(cr, from, i, pen, toDevice, alpha);
        if (end)
            break;
        fill = mOps[i].kind == OpKind::BeginFill ? &mOps[i] : nullptr;
        from = i + 1;
    }
}

void Graphics::render(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (mOps.empty())
        return;
    const Rectangle ink = inkBounds();
    if (ctx.outside(toDevice, ink))
        return;
    if (pixelExact(toDevice)) {
        cairo_save(ctx.cr);
        draw(ctx.cr, toDevice, alpha);
        cairo_restore(ctx.cr);
        return;
    }
    // The ink rectangle is passed in device space, and the callback draws with the matrix it is
    // handed, which need not be toDevice.
    mCopy->paint(ctx, toDevice, alpha, toDevice.transformRect(ink), mVersion,
                 [&](cairo_t* cr, const Matrix& m) { draw(cr, m, alpha); });
}

Rectangle Graphics::bounds(bool withStroke) const {
    auto& cache = withStroke ? mBoundsStroke : mBoundsPlain;
    if (!cache) {
        // A thickness of 4 pads by 2; a NaN or negative thickness pads by nothing.
        cache = extent([withStroke](const Op& style) {
            return withStroke && !std::isnan(style.v[0]) ? std::max(0.0, style.v[0]) / 2 : 0.0;
        });
    }
    return *cache;
}

bool Graphics::pixelExact(const Matrix& toDevice) const {
    // Any rotation or skew ends the test, since edges would then cross pixels.
    if (toDevice.b != 0 || toDevice.c != 0)
        return false;
    const auto whole = [](double v) { return std::isfinite(v) && v == std::round(v); };
    for (const Op& op : mOps) {
        switch (op.kind) {
        case OpKind::BeginFill:
        case OpKind::EndFill:
            break;
        case OpKind::LineStyle:
            if (!std::isnan(op.v[0]))
                return false;
            break;
        case OpKind::Rect: {
            const Point a = toDevice.transformPoint({op.v[0], op.v[1]});
            // The test is made after the transform: a rectangle at 0.5 of width 1 passes at scale
            // 2, where its edges fall on 1 and 3.
            const Point b = toDevice.transformPoint({op.v[0] + op.v[2], op.v[1] + op.v[3]});
            if (!whole(a.x) || !whole(a.y) || !whole(b.x) || !whole(b.y))
                return false;
            break;
        }
        default:
            // Covers circles, round rectangles and curves, but also lineTo and a bare moveTo.
            return false;
        }
    }
    return true;
}

Rectangle Graphics::inkBounds() const {
    if (!mBoundsInk) {
        // With thickness 10 and miter limit 3, mitred joints pad by 15, other joints by about
        // 7.07.
        Rectangle r = extent([](const Op& style) {
            double half = std::isnan(style.v[0]) ? 0.0 : std::max(0.0, style.v[0]) / 2;
            // A square cap reaches half a thickness along the line and across it; a mitred join up to
            // the miter limit's half thicknesses.
            double reach = style.joints == Joints::Miter ? std::max(style.v[2], std::numbers::sqrt2)
                                                         : std::numbers::sqrt2;
            return half * reach;
        });
        // A hairline along an axis has no width of its own: a sliver keeps it from counting as empty.
        constexpr double SLIVER = 1e-3;
        // A hairline from (0, 0) to (100, 0) gets a height of 0.001. A box with no extent either
        // way is left alone.
        if (!mOps.empty() && (r.width > 0 || r.height > 0)) {
            r.width = std::max(r.width, SLIVER);
            r.height = std::max(r.height, SLIVER);
        }
        mBoundsInk = r;
    }
    return *mBoundsInk;
}

template <class Pad> Rectangle Graphics::extent(Pad padFor) const {
    Rectangle r;
    bool any = false;
    // The padding of the style in force. It starts at 0, and each lineStyle changes it for the
    // commands after it.
    double half = 0, px = 0, py = 0;
    auto addRect = [&](double x, double y, double w, double h, double pad) {
        // A negative size is turned round: x 10 with width -4 becomes x 6 with width 4.
        if (w < 0) {
            x += w;
            w = -w;
        }
        if (h < 0) {
            y += h;
            h = -h;
        }
        Rectangle q{x - pad, y - pad, w + 2 * pad, h + 2 * pad};
        // The first rectangle is taken as it is; merging it with the default one would pull the
        // origin into the bounds.
        if (!any) {
            r = q;
            any = true;
        } else {
            double l = std::min(r.x, q.x), t = std::min(r.y, q.y);
            double rr = std::max(r.right(), q.right()), b = std::max(r.bottom(), q.bottom());
            r = {l, t, rr - l, b - t};
        }
    };
    for (const Op& op : mOps) {
        double pad = half;
        switch (op.kind) {
        case OpKind::LineStyle:
            half = padFor(op);
            break;
        case OpKind::MoveTo:
            px = op.v[0];
            py = op.v[1];
            break;
        case OpKind::LineTo:
            addRect(px, py, 0, 0, pad);
            addRect(op.v[0], op.v[1], 0, 0, pad);
            px = op.v[0];
            py = op.v[1];
            break;
        case OpKind::CurveTo:
            addRect(px, py, 0, 0, pad);
            // The curve stays inside the triangle of its start, control and end points, so their
            // box holds it, though it can be larger than the curve.
            addRect(op.v[0], op.v[1], 0, 0, pad);
            addRect(op.v[2], op.v[3], 0, 0, pad);
            px = op.v[2];
            py = op.v[3];
            break;
        case OpKind::Rect:
        case OpKind::RoundRect:
            addRect(op.v[0], op.v[1], op.v[2], op.v[3], pad);
            break;
        case OpKind::Circle:
            addRect(op.v[0] - std::abs(op.v[2]), op.v[1] - std::abs(op.v[2]), 2 * std::abs(op.v[2]),
                    2 * std::abs(op.v[2]), pad);
            break;
        default:
            break;
        }
    }
    return any ? r : Rectangle{};
}

bool Graphics::hits(double x, double y) const {
    // Bounds suffice for the game's hit areas (buttons, boards, panels).
    return bounds(true).contains(x, y);
}

} // namespace platform
