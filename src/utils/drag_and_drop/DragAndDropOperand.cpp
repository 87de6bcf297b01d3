/*
 * Shows a number by switching which of eleven stacked pictures is visible, with mCurrentValue
 * naming the one to hide next.
 */
#include "utils/drag_and_drop/DragAndDropOperand.h"

#include "platform/Bitmap.h"
#include "utils/AssetFactory.h"

#include <stdexcept>
#include <string>

DragAndDropOperand::DragAndDropOperand(int value, double x, double y)
    : mImgD1(AssetFactory::ImgD1.newBitmap()), mImgD2(AssetFactory::ImgD2.newBitmap()),
      mImgD3(AssetFactory::ImgD3.newBitmap()), mImgD4(AssetFactory::ImgD4.newBitmap()),
      mImgD5(AssetFactory::ImgD5.newBitmap()), mImgD6(AssetFactory::ImgD6.newBitmap()),
      mImgD7(AssetFactory::ImgD7.newBitmap()), mImgD8(AssetFactory::ImgD8.newBitmap()),
      mImgD9(AssetFactory::ImgD9.newBitmap()), mImgD10(AssetFactory::ImgD10.newBitmap()),
      mImgQuestion(AssetFactory::ImgQuestion2.newBitmap()) {
    if (value < 0 || value > 10)
        throw std::out_of_range("DragAndDropOperand: no picture for " + std::to_string(value));
    setX(x);
    setY(y);
    mCurrentValue = value;
    // The order matters: the index is the value shown, with the question mark at 0.
    mImageArray = {mImgQuestion, mImgD1, mImgD2, mImgD3, mImgD4, mImgD5,
                   mImgD6,       mImgD7, mImgD8, mImgD9, mImgD10};
    // Hidden pictures stay children, so the sprite's bounds do not change with its value.
    for (const auto& image : mImageArray) {
        image->setSmoothing(true);
        image->setVisible(false);
        image->setX(0);
        image->setY(0);
        addChild(image);
    }
    mImageArray[static_cast<std::size_t>(mCurrentValue)]->setVisible(true);
}

void DragAndDropOperand::setValue(int value) {
    // Checked before anything changes, so a rejected value leaves the current picture showing.
    if (value < 0 || value > 10)
        throw std::out_of_range("DragAndDropOperand::setValue: no picture for " + std::to_string(value));
    // Hiding comes before showing, so setting the same value again still leaves its picture
    // visible.
    mImageArray[static_cast<std::size_t>(mCurrentValue)]->setVisible(false);
    mCurrentValue = value;
    mImageArray[static_cast<std::size_t>(value)]->setVisible(true);
}
