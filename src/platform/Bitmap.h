/*
 * Declares a display object that draws pixels it shares with others: several bitmaps may hold the
 * same BitmapData. Without data it has empty bounds and draws nothing.
 */
#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

#include <memory>

namespace platform {

class PictureCopy;

// Shows a BitmapData; setting width or height scales it.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, const char* pixelSnapping = "auto",
                    bool smoothing = false);
    // Defined in the .cpp file, where PictureCopy is a complete type; the unique_ptr below cannot
    // delete it otherwise.
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return mData; }
    bool smoothing() const { return mSmoothing; }
    void setSmoothing(bool v);

  protected:
    Rectangle contentBounds(bool withStroke) const override;
    void renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;

  private:
    std::shared_ptr<BitmapData> mData;
    bool mSmoothing = false;
    std::unique_ptr<PictureCopy> mFill; // one colour off whole pixels
};

} // namespace platform
