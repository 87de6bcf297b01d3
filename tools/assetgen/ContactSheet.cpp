/*
 * Lays out a grid of ten columns under a header that gives the image count, then fills one cell
 * for each image in list order, left to right and top to bottom. Each cell gets a checkerboard,
 * the picture centred on it, its name and its pixel size. The sheet is written only after the last
 * cell, so an unreadable image ends the run with no sheet written.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr int kColumns = 10;
constexpr int kCellW = 210;
constexpr int kCellH = 222;
constexpr int kPictureH = 176;
constexpr int kMargin = 12;
constexpr int kHeader = 50;

// A checkerboard shows transparency, and its mid grey lets both the light and the dark art stand out.
void checker(const Canvas& c, double x, double y, double w, double h) {
    // The clip trims the squares that overhang the area, as 200 by 176 is no multiple of 12. The
    // restore lifts it again; otherwise all later drawing would stay confined to this cell.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    c.setColour({0xC4BCBC});
    cairo_paint(cr);
    c.setColour({0xB2AAAA});
    for (int j = 0; j * 12 < h; ++j)
        for (int i = (j % 2); i * 12 < w; i += 2)
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

bool writeContactSheet(const std::string& sheetPath,
                       const std::vector<std::pair<std::string, std::string>>& images, std::string& error) {
    // Rounds up so a part-filled last row gets its space: 23 images give 3 rows and a sheet 728
    // high. An empty list gives 0 rows, and just the header is drawn.
    const int rows = int((images.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellW + 2 * kMargin, kHeader + rows * kCellH + kMargin);
    sheet.setColour({0xF4F0EE});
    cairo_paint(sheet.cr());
    sheet.text(std::to_string(images.size()) + " images", palette::kFontBold, 26, sheet.width() / 2.0,
               kHeader / 2.0, palette::kInk);

    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& [name, file] = images[i];
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        // On failure cairo returns an error surface, not null, and it still has to be destroyed.
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(img);
            error = "cannot read " + file;
            return false;
        }
        const int w = cairo_image_surface_get_width(img);
        const int h = cairo_image_surface_get_height(img);
        const double cx = kMargin + double(i % kColumns) * kCellW;
        const double cy = kHeader + double(i / kColumns) * kCellH;
        const double boxW = kCellW - 10;
        const double boxH = kPictureH;
        checker(sheet, cx + 5, cy, boxW, boxH);

        // Large art is shrunk to fit; tiny art is enlarged so it can be judged at all.
        double scale = std::min(boxW / w, boxH / h);
        // A 26 x 26 dot could grow 6.77 times but stops at 4, a 103 x 103 button stays at 1, and a
        // 360 x 150 picture shrinks to 0.56.
        if (scale > 1)
            scale = (w < 30 && h < 30) ? std::min(scale, 4.0) : 1.0;
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        cairo_translate(cr, cx + 5 + (boxW - w * scale) / 2, cy + (boxH - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, img, 0, 0);
        // The filter belongs to the source pattern, so it is set after the source. Nearest keeps
        // enlarged pixels sharp.
        cairo_pattern_set_filter(cairo_get_source(cr), scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(img);

        sheet.text(name, palette::kFont, 15, cx + kCellW / 2.0, cy + boxH + 13, palette::kInk);
        std::string size = std::to_string(w) + " x " + std::to_string(h);
        // Cuts the six decimals without rounding, so 0.555556 reads 0.55.
        if (std::fabs(scale - 1) > 1e-9)
            size += "  (shown x" + std::to_string(scale).substr(0, 4) + ")";
        sheet.text(size, palette::kFont, 12, cx + kCellW / 2.0, cy + boxH + 32, {0x7A6A70});
    }
    return sheet.writePng(sheetPath, error);
}

} // namespace assetgen
