#pragma once

#include "platform/Sprite.h"

#include <array>
#include <memory>

namespace platform {
class Bitmap;
}

// One number of the drag-and-drop equation: the question mark and the pictures of 1 to 10 stacked at
// its origin, exactly one of them visible. Its bounds are those of all eleven.
class DragAndDropOperand : public platform::Sprite {
  public:
    static constexpr int QUESTION = 0;

    DragAndDropOperand(int value, double x, double y);

    // 0 shows the question mark, 1 to 10 the number.
    void setValue(int value);

    std::array<std::shared_ptr<platform::Bitmap>, 11> mImageArray;
    std::shared_ptr<platform::Bitmap> mImgD1, mImgD2, mImgD3, mImgD4, mImgD5, mImgD6, mImgD7, mImgD8, mImgD9,
        mImgD10;
    std::shared_ptr<platform::Bitmap> mImgQuestion;
    int mCurrentValue = 0;
};
