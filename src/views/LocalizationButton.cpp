/*
 * Shows one of two rendered faces according to a value held in Main, and keeps no copy of that
 * value itself. A flip passes the new value to the game engine's setters first, then picks the
 * face by reading Main again, so the setter has to run before setVisibleImage. The faces are
 * hidden children until that choice is made.
 */
#include "views/LocalizationButton.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "renderer/ButtonRenderer.h"
#include "utils/GameEngine.h"
#include "views/ButtonLockManager.h"
#include "views/MainView.h"

#include <stdexcept>

namespace {
Main& document() {
    // The constructor reaches this check through updateImages, so a switch made before
    // AppSettings::mApp is set throws here instead of dereferencing null.
    if (!AppSettings::mApp)
        throw std::logic_error("LocalizationButton: there is no document object to hold the choice");
    return *AppSettings::mApp;
}
} // namespace

LocalizationButton::LocalizationButton(int type) : mType(type) {
    updateImages();
}

void LocalizationButton::updateImages() {
    removeChildren();
    mLeftSelected = ButtonRenderer::renderLocalizationButton(ButtonRenderer::SWITCH_BUTTON_LEFT_ON, mType);
    mLeftSelected->setVisible(false);
    addChild(mLeftSelected);
    mRightSelected = ButtonRenderer::renderLocalizationButton(ButtonRenderer::SWITCH_BUTTON_RIGHT_ON, mType);
    mRightSelected->setVisible(false);
    addChild(mRightSelected);
    setVisibleImage();
}

void LocalizationButton::setVisibleImage() {
    Main* app = &document();
    int value;
    if (mType == TYPE_MATH_SIGN)
        value = app->mMathLocalization;
    else if (mType == TYPE_DECIMAL_SIGN)
        value = app->mDecimalLocalization;
    else
        return;
    mLeftSelected->setVisible(value == 1);
    mRightSelected->setVisible(value != 1);
}

void LocalizationButton::switchLocalization() {
    Main* app = &document();
    if (mType == TYPE_DECIMAL_SIGN)
        app->mGameEngine->setDecimalLocalization(app->mDecimalLocalization == 1 ? 2 : 1);
    else if (mType == TYPE_MATH_SIGN)
        app->mGameEngine->setMathLocalization(app->mMathLocalization == 1 ? 2 : 1);
    setVisibleImage();
    app->mMainView->mButtonLockManager->updateButtons();
}
