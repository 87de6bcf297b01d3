#pragma once

// Glyphs of a known size for layout tests, a notation the test sets, and a glyph row written out as text.

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "renderer/Operand.h"
#include "utils/AssetClass.h"
#include "utils/AssetList.h"
#include "utils/IGameEngineHost.h"

#include <memory>
#include <sstream>
#include <string>

namespace glyphfixtures {

// The document's notation choices without a document.
class TestNotation : public IGameEngineHost {
  public:
    int math = 1;
    int decimal = 1;
    int& mathLocalization() override { return math; }
    int& decimalLocalization() override { return decimal; }
    void updateGameButtons() override {}
};

// While it lives, every glyph is a 60 x 131 block named after its image.
class BlockGlyphs {
  public:
    static constexpr double WIDTH = 60;
    static constexpr double HEIGHT = 131;

    BlockGlyphs() {
        Operand::setGlyphSource([](const AssetClass& image) {
            auto bitmap = std::make_shared<platform::Bitmap>(
                std::make_shared<platform::BitmapData>(int(WIDTH), int(HEIGHT), true, 0xFF336699));
            bitmap->setName(image.entry().name);
            return bitmap;
        });
    }
    ~BlockGlyphs() { Operand::setGlyphSource({}); }
    BlockGlyphs(const BlockGlyphs&) = delete;
    BlockGlyphs& operator=(const BlockGlyphs&) = delete;
};

// "Img1@0 ImgDot@60 ...": each glyph's image and x inside the Operand, left to right.
inline std::string glyphs(const Operand& operand) {
    std::ostringstream out;
    for (int i = 0; i < operand.numChildren(); ++i) {
        auto child = operand.getChildAt(i);
        out << (i ? " " : "") << child->name() << "@" << child->x();
        if (child->y() != 0)
            out << "," << child->y();
    }
    return out.str();
}

} // namespace glyphfixtures
