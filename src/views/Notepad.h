#pragma once

#include "utils/InkSurface.h"

#include <memory>

namespace platform {
class Bitmap;
} // namespace platform

class AssetClass;

// The scratch pad of the game screen: a coloured sheet to work a task out on in white ink. Nothing on
// it is stored or recognised.
class Notepad : public InkSurface {
  public:
    // The packaged button images of the notepad and the reset buttons.
    static const AssetClass& ImgBtnShowNotepad();
    static const AssetClass& ImgBtnHideNotepad();
    static const AssetClass& ImgBtnHideNotepadTop();
    static const AssetClass& ImgBtnResetNotepad();
    static const AssetClass& ImgBtnResetNotepadTop();

    explicit Notepad(Main* app);

    void resetBoard();

    bool mSomethingPainted = false;
    std::shared_ptr<platform::Bitmap> mImgBg;

  private:
    void onStrokeStart() override;
};
