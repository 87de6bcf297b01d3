/*
 * Stacks the faces as children of one sprite and picks the visible one through three flags. Each
 * setter leaves exactly one flag true, and both setters and update finish in showFaces, which
 * copies the flags to the faces.
 */
#include "views/BitmapButton.h"

BitmapButton::BitmapButton(std::shared_ptr<platform::Sprite> active,
                           std::shared_ptr<platform::Sprite> enabled,
                           std::shared_ptr<platform::Sprite> locked) {
    update(std::move(active), std::move(enabled), std::move(locked));
}

void BitmapButton::update(std::shared_ptr<platform::Sprite> active, std::shared_ptr<platform::Sprite> enabled,
                          std::shared_ptr<platform::Sprite> locked) {
    // Old faces leave first, so repeated updates don't pile up children.
    removeChildren();
    mActive = addChild(std::move(active));
    mEnabled = addChild(std::move(enabled));
    if (locked) {
        mLocked = addChild(std::move(locked));
    } else {
        // Drops a face from an earlier call that is no longer a child.
        mLocked.reset();
        mSkipLocked = true;
    }
    showFaces();
}

void BitmapButton::setActive() {
    mIsActive = true;
    mIsEnabled = false;
    mIsLocked = false;
    showFaces();
}

void BitmapButton::setEnabled() {
    mIsActive = false;
    mIsEnabled = true;
    mIsLocked = false;
    showFaces();
}

void BitmapButton::setLocked() {
    mIsActive = false;
    mIsEnabled = false;
    mIsLocked = true;
    showFaces();
}

void BitmapButton::showFaces() {
    mActive->setVisible(mIsActive);
    mEnabled->setVisible(mIsEnabled);
    if (mLocked)
        mLocked->setVisible(mIsLocked);
}
