#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace platform {

class PictureCopy;

// A text box drawn with pango. Like the runtime's, its text sits 2 pixels inside the box; with auto
// size the box fits the text and keeps its left edge, right edge or centre.
class TextField : public DisplayObject {
  public:
    TextField();
    ~TextField() override;

    bool isInteractive() const override { return true; }

    const std::string& text() const { return mText; }
    void setText(const std::string& text);

    // Copied at assignment; applies to text set afterwards.
    TextFormat defaultTextFormat() const { return mDefaultFormat; }
    void setDefaultTextFormat(const TextFormat& f);
    // Applies to the text there now.
    void setTextFormat(const TextFormat& f);
    TextFormat getTextFormat() const { return mFormat; }

    // "none", "left", "center" or "right".
    const std::string& autoSize() const { return mAutoSize; }
    void setAutoSize(const std::string& mode);
    bool multiline() const { return mMultiline; }
    void setMultiline(bool v) { mMultiline = v; }
    bool embedFonts = false;
    bool selectable = true;
    std::string antiAliasType = "normal";
    bool background() const { return mBackground; }
    void setBackground(bool v);
    std::uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(std::uint32_t c);

    // Size of the laid-out text.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // Width and height set the box (unscaled), as the runtime does for text fields.
    void setWidth(double w) override;
    void setHeight(double h) override;

  protected:
    Rectangle contentBounds(bool withStroke) const override;
    void renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;

  private:
    void changed();
    void ensureLayout() const;
    // The box and the text, on cr with its matrix set to toDevice.
    void draw(cairo_t* cr, const Matrix& toDevice, double alpha) const;

    struct Layout;
    mutable std::unique_ptr<Layout> mLayout;
    std::string mText;
    TextFormat mDefaultFormat;
    TextFormat mFormat;
    std::string mAutoSize = "none";
    bool mMultiline = false;
    bool mBackground = false;
    std::uint32_t mBackgroundColor = 0xFFFFFF;
    double mBoxWidth = 100, mBoxHeight = 100;
    std::uint64_t mVersion = 0; // counts the changes of what shows, for the copy
    std::unique_ptr<PictureCopy> mCopy;
};

} // namespace platform
