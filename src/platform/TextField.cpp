/*
 * Lays out text with Pango in a single format and draws it with cairo inside a clipped box.
 * Changes to text, format, size or auto-size end in changed(), which drops the cached layout and,
 * with auto-size on, refits the box. ensureLayout() rebuilds the layout on demand for measuring
 * and drawing. mVersion rises with each visible change and is handed to the picture copy along
 * with the drawing callback.
 */
#include "platform/TextField.h"

#include "platform/Fonts.h"
#include "platform/internal/PictureCopy.h"
#include "platform/internal/RenderContext.h"
#include "platform/internal/TextEngine.h"

#include <algorithm>

namespace platform {

namespace {
// The text sits this far inside the box on every side.
constexpr double GUTTER = 2;

// Gives a value to every format field that layout and drawing read, so a format merged onto it
// starts from a complete set.
TextFormat runtimeDefaults() {
    TextFormat f;
    f.font = "Times New Roman";
    f.size = 12;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.align = "left";
    f.leading = 0;
    f.letterSpacing = 0;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.kerning = false;
    return f;
}
} // namespace

struct TextField::Layout {
    PangoLayout* layout = nullptr;
    double width = 0, height = 0;
    int lines = 0;
    // Gives back the one reference received from pango_layout_new.
    ~Layout() {
        if (layout)
            g_object_unref(layout);
    }
};

TextField::TextField()
    : mDefaultFormat(runtimeDefaults()), mFormat(runtimeDefaults()), mCopy(std::make_unique<PictureCopy>()) {}

TextField::~TextField() = default;

void TextField::changed() {
    ++mVersion;
    // Read before the box is refitted, since the shift of x depends on the difference.
    double oldWidth = mBoxWidth;
    mLayout.reset();
    if (mAutoSize != "none") {
        ensureLayout();
        double h = mLayout->height + 2 * GUTTER;
        double w = mLayout->width + 2 * GUTTER;
        // Box widths are in local units but x is in the parent's, hence the scale. With "right",
        // growing from 100 to 140 at scale 0.5 moves x left by 20, and the right edge stays put.
        // "center" moves half as far, and "left" not at all.
        double grow = (w - oldWidth) * scaleX();
        mBoxWidth = w;
        if (mAutoSize == "right") {
            setX(x() - grow);
        } else if (mAutoSize == "center") {
            setX(x() - grow / 2);
        }
        mBoxHeight = h;
    }
}

void TextField::ensureLayout() const {
    if (mLayout)
        return;
    auto l = std::make_unique<Layout>();
    l->layout = pango_layout_new(TextEngine::context());
    std::string text = mText;
    // Pango gets a copy with line feeds; mText keeps its carriage returns.
    std::replace(text.begin(), text.end(), '\r', '\n');
    pango_layout_set_text(l->layout, text.c_str(), -1);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc,
                                      Fonts::familyFor(mFormat.font.value_or("Times New Roman")).c_str());
    // An absolute size is in device units, free of any screen resolution, and counted in
    // 1/PANGO_SCALE steps. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(desc, std::max(1.0, mFormat.size.value_or(12)) * PANGO_SCALE);
    pango_font_description_set_weight(desc,
                                      mFormat.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, mFormat.italic.value_or(false) ? PANGO_STYLE_ITALIC
                                                                          : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(l->layout, desc);
    // The layout has made its own copy of the description, so this one can go. The attribute list
    // below is likewise released once the layout holds its own reference.
    pango_font_description_free(desc);

    PangoAttrList* attrs = pango_attr_list_new();
    if (double ls = mFormat.letterSpacing.value_or(0); ls != 0) {
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(ls * PANGO_SCALE)));
    }
    if (mFormat.underline.value_or(false))
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(l->layout, attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_spacing(l->layout, static_cast<int>(mFormat.leading.value_or(0) * PANGO_SCALE));
    const std::string align = mFormat.align.value_or("left");
    pango_layout_set_alignment(l->layout, align == "center"  ? PANGO_ALIGN_CENTER
                                          : align == "right" ? PANGO_ALIGN_RIGHT
                                                             : PANGO_ALIGN_LEFT);
    PangoRectangle logical;
    pango_layout_get_extents(l->layout, nullptr, &logical);
    // Pango gives empty text one line with the font's height. The width is forced to 0, but height
    // and line count stay, so an auto-sized empty field remains one line tall.
    l->width = mText.empty() ? 0 : static_cast<double>(logical.width) / PANGO_SCALE;
    l->height = static_cast<double>(logical.height) / PANGO_SCALE;
    l->lines = pango_layout_get_line_count(l->layout);
    mLayout = std::move(l);
}

void TextField::setText(const std::string& text) {
    changing();
    mText = text;
    // New text takes the default format, as in the runtime.
    mFormat = mDefaultFormat;
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    // Starts again from the runtime defaults, not from the previous default format. The text now
    // shown keeps its format until the next setText.
    mDefaultFormat = runtimeDefaults();
    mDefaultFormat.merge(f);
}

void TextField::setTextFormat(const TextFormat& f) {
    changing();
    // Applies to the whole text, and lasts until setText puts the default format back.
    mFormat.merge(f);
    changed();
}

void TextField::setAutoSize(const std::string& mode) {
    changing();
    // An unknown mode counts as "none", which leaves the box at its last size.
    mAutoSize = (mode == "left" || mode == "right" || mode == "center") ? mode : "none";
    changed();
}

void TextField::setBackground(bool v) {
    changing();
    // The background does not affect the layout, so only the version moves on and the layout is
    // kept.
    ++mVersion;
    mBackground = v;
}
void TextField::setBackgroundColor(std::uint32_t c) {
    changing();
    ++mVersion;
    mBackgroundColor = c;
}

double TextField::textWidth() const {
    ensureLayout();
    return mLayout->width;
}
double TextField::textHeight() const {
    ensureLayout();
    return mLayout->height;
}
int TextField::numLines() const {
    ensureLayout();
    return mLayout->lines;
}

void TextField::setWidth(double w) {
    changing();
    // The width arrives in the parent's units: 200 at scale 2 gives a box of 100. A zero scale
    // divides by 1 instead. With auto-size on, changed() then replaces this value with the text's
    // own size.
    mBoxWidth = std::max(0.0, w / (scaleX() == 0 ? 1 : scaleX()));
    changed();
}
void TextField::setHeight(double h) {
    changing();
    mBoxHeight = std::max(0.0, h / (scaleY() == 0 ? 1 : scaleY()));
    changed();
}

Rectangle TextField::contentBounds(bool) const {
    return {0, 0, mBoxWidth, mBoxHeight};
}

void TextField::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    // Leaving before ensureLayout spares text outside the drawn area the cost of a layout.
    if (ctx.outside(toDevice, contentBounds(true)))
        return;
    // draw() uses mLayout without a check, so it has to exist before the callback can run.
    ensureLayout();
    // From a copy at whole pixels: a frame drawn in parts shows the same pixels as the whole frame.
    mCopy->paint(ctx, toDevice, alpha, toDevice.transformRect(contentBounds(true)), mVersion,
                 [&](cairo_t* cr, const Matrix& m) { draw(cr, m, alpha); });
}

void TextField::draw(cairo_t* cr, const Matrix& toDevice, double alpha) const {
    cairo_matrix_t cm{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
    cairo_set_matrix(cr, &cm);
    cairo_rectangle(cr, 0, 0, mBoxWidth, mBoxHeight);
    if (mBackground) {
        std::uint32_t c = mBackgroundColor;
        cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                              alpha);
        // The path is preserved because the clip below uses the same rectangle.
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    if (!mText.empty()) {
        // Alignment inside the box: pango aligns the lines against the widest one.
        const std::string align = mFormat.align.value_or("left");
        // A box of 104 around text 60 wide leaves 40 free, so centred text starts at 2 + 20 = 22.
        // Text wider than the box leaves 0 and starts at the left gutter, with the excess clipped.
        double free = std::max(0.0, mBoxWidth - 2 * GUTTER - mLayout->width);
        double dx = align == "center" ? free / 2 : align == "right" ? free : 0;
        PangoRectangle logical;
        pango_layout_get_extents(mLayout->layout, nullptr, &logical);
        // Subtracting the logical left edge puts the widest line exactly at the computed start.
        cairo_move_to(cr, GUTTER + dx - static_cast<double>(logical.x) / PANGO_SCALE, GUTTER);
        std::uint32_t c = mFormat.color.value_or(0);
        cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                              alpha);
        pango_cairo_show_layout(cr, mLayout->layout);
    }
}

} // namespace platform
