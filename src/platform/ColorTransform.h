/*
 * Recolours single pixels from four multiplier and offset pairs held as plain doubles. A default
 * transform changes nothing, and isIdentity() lets DisplayObject::render skip the tint step for
 * it. setColor() and color() write and read a flat colour through the three colour offsets, and
 * apply() is where the pairs meet a pixel.
 */
#pragma once

#include <cstdint>

namespace platform {

// Per channel: value * multiplier + offset, clamped to 0..255, on un-premultiplied values.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // Setting the colour makes every channel that colour, keeping alpha.
    void setColor(std::uint32_t rgb) {
        // With the multipliers at 0 only the offsets remain: 0xFF8000 gives offsets 255, 128 and
        // 0. Bits above the lowest 24 are ignored.
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    std::uint32_t color() const {
        // Looks at the offsets alone. While the multipliers are not 0 this is just the amount
        // added, not the colour pixels end up with.
        return (static_cast<std::uint32_t>(redOffset) & 0xFF) << 16 |
               (static_cast<std::uint32_t>(greenOffset) & 0xFF) << 8 |
               (static_cast<std::uint32_t>(blueOffset) & 0xFF);
    }
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // Applies to one un-premultiplied ARGB pixel.
    std::uint32_t apply(std::uint32_t argb) const {
        // Clamping comes before the conversion, so a result never spills into the neighbouring
        // channel. Fractions are cut, not rounded: 101 * 0.5 gives 50.
        auto ch = [](double v, double m, double o) {
            double r = v * m + o;
            if (r < 0)
                r = 0;
            if (r > 255)
                r = 255;
            return static_cast<std::uint32_t>(r);
        };
        std::uint32_t a = ch((argb >> 24) & 0xFF, alphaMultiplier, alphaOffset);
        std::uint32_t r = ch((argb >> 16) & 0xFF, redMultiplier, redOffset);
        std::uint32_t g = ch((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
        std::uint32_t b = ch(argb & 0xFF, blueMultiplier, blueOffset);
        return a << 24 | r << 16 | g << 8 | b;
    }
};

} // namespace platform
