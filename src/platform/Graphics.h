#pragma once

#include "platform/Rectangle.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

class DisplayObject;
class PictureCopy;
class RenderContext;
struct Matrix;

// Vector drawing commands of one sprite or shape, kept and drawn each time the picture is rendered.
// Shapes drawn between beginFill and endFill are filled together and close on their own; lines use
// the current line style, with round caps and joints unless told otherwise.
class Graphics {
  public:
    enum class Caps { Round, None, Square };
    enum class Joints { Round, Bevel, Miter };

    // The object the commands draw: a change redraws where it shows. Without one, the whole frame.
    explicit Graphics(const DisplayObject* owner = nullptr);
    ~Graphics();

    void clear();
    // A NaN thickness ends lines; 0 draws a hairline.
    void lineStyle(double thickness = NAN, std::uint32_t color = 0, double alpha = 1.0,
                   bool pixelHinting = false, const char* scaleMode = "normal", Caps caps = Caps::Round,
                   Joints joints = Joints::Round, double miterLimit = 3);
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // ellipseWidth is the corner ellipse's width (a diameter); its height defaults to the width.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = NAN);
    void drawCircle(double x, double y, double radius);

    bool empty() const { return mOps.empty(); }
    // Bounds of everything drawn, with or without half the line thickness.
    Rectangle bounds(bool withStroke) const;
    // Everything the commands can paint: past half the line thickness where caps and mitred joins
    // reach.
    Rectangle inkBounds() const;
    // Only filled rectangles, with no line, whose corners fall on whole device pixels under toDevice:
    // every pixel is covered wholly or not at all, however a clip cuts them.
    bool pixelExact(const Matrix& toDevice) const;
    // Draws the commands, unless all they paint lies outside what the frame draws again. Unless pixel
    // exact, from a copy drawn once per device transform and copied at whole pixels: a frame drawn in
    // parts then shows the same pixels as the whole frame.
    void render(RenderContext& ctx, const Matrix& toDevice, double alpha) const;
    // Whether a point lies inside a filled shape or on a line.
    bool hits(double x, double y) const;

  private:
    enum class OpKind { LineStyle, BeginFill, EndFill, MoveTo, LineTo, CurveTo, Rect, RoundRect, Circle };
    struct Op {
        OpKind kind;
        double v[6] = {0, 0, 0, 0, 0, 0};
        std::uint32_t color = 0;
        Caps caps = Caps::Round;
        Joints joints = Joints::Round;
    };
    void add(const Op& op);
    // A command with up to six numbers.
    void addShape(OpKind kind, std::initializer_list<double> values);
    void changing() const;
    // pad: how far past its points a line of the given style paints.
    template <class Pad> Rectangle extent(Pad pad) const;

    // Drawing, one run of commands [from, to) between fill changes at a time. The pen (line style
    // and position) carries over from run to run.
    struct Pen;
    static bool isShape(OpKind kind);
    static void appendShape(cairo_t* cr, const Op& op);
    // A line or curve from (x, y); moves (x, y) to its end.
    static void appendSegment(cairo_t* cr, const Op& op, double& x, double& y);
    void buildFillPath(cairo_t* cr, std::size_t from, std::size_t to, double x, double y) const;
    void fillPass(cairo_t* cr, std::size_t from, std::size_t to, const Op& fill, const Pen& pen,
                  double alpha) const;
    void strokePass(cairo_t* cr, std::size_t from, std::size_t to, Pen& pen, const Matrix& toDevice,
                    double alpha) const;
    // All the commands, on cr with its matrix set to toDevice.
    void draw(cairo_t* cr, const Matrix& toDevice, double alpha) const;

    const DisplayObject* mOwner;
    std::vector<Op> mOps;
    std::uint64_t mVersion = 0; // counts the changes, for the copy
    std::unique_ptr<PictureCopy> mCopy;
    mutable std::optional<Rectangle> mBoundsStroke, mBoundsPlain, mBoundsInk;
};

} // namespace platform
