#include "utils/AreaStore.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "games/ITaskRenderer.h"
#include "platform/Trace.h"
#include "utils/IBoardHost.h"

#include <algorithm>
#include <stdexcept>

AreaStore::AreaStore(Main* app, IBoardHost* gameView) : mApp(app), mGameView(gameView) {
    if (!gameView)
        throw std::invalid_argument("AreaStore needs the game screen");
    // Input reaches the store through its board only.
    setMouseEnabled(false);
}

AreaStore::~AreaStore() = default;

unsigned AreaStore::getCurrentArea(double xPos, double yPos) const {
    const std::size_t count = mAreas.size();
    for (std::size_t i = 0; i < count; ++i) {
        const AreaRecord& a = mAreas[i];
        if (a.topLeftX <= xPos && xPos <= a.bottomRightX && a.topLeftY <= yPos && yPos <= a.bottomRightY)
            return static_cast<unsigned>(i);
    }
    return NO_AREA_FOUND;
}

int AreaStore::areaSort(const AreaRecord& area1, const AreaRecord& area2) {
    if (area1.topLeftX < area2.topLeftX)
        return -1;
    if (area2.topLeftX < area1.topLeftX)
        return 1;
    return 0;
}

void AreaStore::widenStrokeBox(double left, double top, double right, double bottom) {
    if (left < mCurrentTopLeftX)
        mCurrentTopLeftX = left;
    if (top < mCurrentTopLeftY)
        mCurrentTopLeftY = top;
    if (right > mCurrentBottomRightX)
        mCurrentBottomRightX = right;
    if (bottom > mCurrentBottomRightY)
        mCurrentBottomRightY = bottom;
}

void AreaStore::widenStrokeBox(const AreaRecord& area) {
    widenStrokeBox(area.topLeftX, area.topLeftY, area.bottomRightX, area.bottomRightY);
}

void AreaStore::recordHitArea(const AreaRecord& area) {
    mHitAreaMinX = area.topLeftX;
    mHitAreaMinY = area.topLeftY;
    mHitAreaMaxX = area.bottomRightX;
    mHitAreaMaxY = area.bottomRightY;
}

// A hit while the stroke may still be a strike-out: only the first one keeps it one.
void AreaStore::countHit(unsigned area) {
    mAreaToDelete = area;
    if (mAreaHitCounter < 2)
        recordHitArea(mAreas[area]);
    else
        mCheckForSingleAreaDeletion = false;
}

void AreaStore::startNewVector(double xPos, double yPos) {
    // A stroke still open was never ended: it is dropped, so this one starts clean.
    if (!mCurVector.empty())
        abandonStroke();
    mCurVector.push_back(xPos);
    mCurVector.push_back(yPos);
    mCurrentArea = getCurrentArea(xPos, yPos);
    mCurrentTopLeftX = xPos - PADDING;
    mCurrentTopLeftY = yPos - PADDING;
    mCurrentBottomRightX = xPos + PADDING;
    mCurrentBottomRightY = yPos + PADDING;
    if (mCurrentArea == NO_AREA_FOUND) {
        mHitVectorMinX = mHitVectorMaxX = xPos;
        mHitVectorMinY = mHitVectorMaxY = yPos;
        mCheckForSingleAreaDeletion = true;
    } else {
        widenStrokeBox(mAreas[mCurrentArea]);
        mCheckForSingleAreaDeletion = false;
    }
    mAreaHitCounter = 0;
}

void AreaStore::updateVector(double xPos, double yPos) {
    mCurVector.push_back(xPos);
    mCurVector.push_back(yPos);
    const unsigned m = getCurrentArea(xPos, yPos);
    widenStrokeBox(xPos - PADDING, yPos - PADDING, xPos + PADDING, yPos + PADDING);
    if (mCheckForSingleAreaDeletion) {
        mHitVectorMinX = std::min(mHitVectorMinX, xPos);
        mHitVectorMaxX = std::max(mHitVectorMaxX, xPos);
        mHitVectorMinY = std::min(mHitVectorMinY, yPos);
        mHitVectorMaxY = std::max(mHitVectorMaxY, yPos);
    }
    const unsigned c = mCurrentArea;
    if (c == NO_AREA_FOUND) {
        if (m == NO_AREA_FOUND) {
            // The stroke gets an area of its own; it joins it when it ends.
            AreaRecord area;
            area.topLeftX = mCurrentTopLeftX;
            area.topLeftY = mCurrentTopLeftY;
            area.bottomRightX = mCurrentBottomRightX;
            area.bottomRightY = mCurrentBottomRightY;
            mAreas.push_back(std::move(area));
            mCurrentArea = static_cast<unsigned>(mAreas.size() - 1);
        } else {
            mCurrentArea = m;
            widenStrokeBox(mAreas[m]);
            if (mCheckForSingleAreaDeletion) {
                ++mAreaHitCounter;
                countHit(m);
            }
        }
        return;
    }
    if (m == NO_AREA_FOUND || m == c)
        return;
    // The stroke entered another area: the two become one. The clear-all test reads this counter even
    // when the stroke can no longer be a strike-out.
    widenStrokeBox(mAreas[m]);
    ++mAreaHitCounter;
    if (mCheckForSingleAreaDeletion)
        countHit(m);
    mergeAreas(c, m);
}

void AreaStore::hideHighlight(AreaRecord& area, bool forget) {
    if (area.spriteIndex == NO_SPRITE)
        return;
    if (area.spriteIndex < SPRITE_POOL_SIZE) {
        auto& sprite = mSpritesPool[area.spriteIndex];
        if (sprite && sprite->parent() == this)
            removeChild(sprite.get());
    }
    if (forget)
        area.spriteIndex = NO_SPRITE;
}

void AreaStore::mergeAreas(unsigned current, unsigned entered) {
    hideHighlight(mAreas[entered], true);
    hideHighlight(mAreas[current], true);
    const unsigned lo = std::min(current, entered);
    const unsigned hi = std::max(current, entered);
    auto& strokes = mAreas[lo].vectors;
    auto& moved = mAreas[hi].vectors;
    strokes.insert(strokes.end(), std::make_move_iterator(moved.begin()),
                   std::make_move_iterator(moved.end()));
    // The merged box is stored from the stroke box when the stroke ends.
    mAreas.erase(mAreas.begin() + hi);
    mCurrentArea = lo;
}

bool AreaStore::isBarOfTheOnlySymbol() const {
    // Started outside all ink, entered the one symbol there is, once.
    if (!mCheckForSingleAreaDeletion || mAreaHitCounter != 1 || mAreas.size() != 1)
        return false;
    // A stroke through it from above to below is a wipe, however short.
    if (mHitVectorMinY < mHitAreaMinY && mHitVectorMaxY > mHitAreaMaxY)
        return false;
    // A 5's top bar or a 7's crossbar overhangs the body on one side at most by a little; a wipe reaches
    // well past it on both.
    const double overhangLeft = mHitAreaMinX - mHitVectorMinX;
    const double overhangRight = mHitVectorMaxX - mHitAreaMaxX;
    return std::min(overhangLeft, overhangRight) <= BAR_OVERHANG * (mHitAreaMaxY - mHitAreaMinY);
}

bool AreaStore::isClearAllStroke() const {
    // NaN bounds (no area stored yet) make the first test false. A bar written across the only symbol
    // last (a 5's top, a 7's crossbar) reaches past it too, and is ink.
    bool acrossAllAreas = mCurrentTopLeftX < mAbsoluteMinX && mCurrentBottomRightX > mAbsoluteMaxX &&
                          mAreaHitCounter > 0 && !isBarOfTheOnlySymbol();
    bool veryWide = mCurrentBottomRightX - mCurrentTopLeftX > Main::GAME_WIDTH / 1.6;
    return acrossAllAreas || veryWide;
}

bool AreaStore::isStrikeOut() const {
    if (!mCheckForSingleAreaDeletion || mAreaHitCounter != 1)
        return false;
    const double third = (mHitAreaMaxX - mHitAreaMinX) / 3;
    return mHitVectorMinY < mHitAreaMinY && mHitVectorMaxY > mHitAreaMaxY &&
           mHitVectorMinX < mHitAreaMinX + third && mHitVectorMaxX > mHitAreaMaxX - third;
}

void AreaStore::hideAnswer() {
    mGameView->deactivateBoardResetButton();
    if (ITaskRenderer* renderer = mGameView->taskRenderer())
        renderer->step10HideIncorrectAnswer();
}

bool AreaStore::strikeOut() {
    hideHighlight(mAreas[mAreaToDelete], false);

    // Where the stroke's end reaches into a neighbour's column, erase only above or below that
    // neighbour, so its ink survives.
    const double x0 = mHitVectorMinX, y0 = mHitVectorMinY, x1 = mHitVectorMaxX, y1 = mHitVectorMaxY;
    bool reCleaned = false;
    const std::size_t count = mAreas.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i == mAreaToDelete)
            continue;
        const AreaRecord& n = mAreas[i];
        const double l = n.topLeftX, t = n.topLeftY, r = n.bottomRightX, b = n.bottomRightY;
        const bool rightCase = l < x1 && x1 < r;
        const bool leftCase = !rightCase && l < x0 && x0 < r;
        if (!rightCase && !leftCase)
            continue;
        const bool above = y0 < t && t < y1;
        const bool below = y0 < b && b < y1;
        if (!above && !below)
            continue;
        if (rightCase) {
            if (l < mCurrentBottomRightX)
                mCurrentBottomRightX = l;
            const double edge = mCurrentBottomRightX;
            if (above)
                resetOwnerPartial({edge, y0 - 7, x1 - edge + 7, t - y0 + 7});
            if (below)
                resetOwnerPartial({edge, b, x1 - edge + 7, y1 - b + 7});
        } else {
            if (r > mCurrentTopLeftX)
                mCurrentTopLeftX = r;
            const double edge = mCurrentTopLeftX;
            if (above)
                resetOwnerPartial({x0 - 7, y0 - 7, edge - x0 + 7, t - y0 + 7});
            if (below)
                resetOwnerPartial({x0 - 7, b, edge - x0 + 7, y1 - b + 7});
        }
        reCleaned = true;
    }
    resetOwnerPartial({mCurrentTopLeftX, mCurrentTopLeftY, mCurrentBottomRightX - mCurrentTopLeftX,
                       mCurrentBottomRightY - mCurrentTopLeftY});
    if (reCleaned)
        platform::trace("SPECIAL CLEAR");

    mAreas.erase(mAreas.begin() + mAreaToDelete);
    mCurVector.clear();
    if (!mAreas.empty())
        return true;
    hideAnswer();
    return false;
}

void AreaStore::showHighlight(AreaRecord& area) {
    if (area.spriteIndex == NO_SPRITE) {
        auto& slot = mSpritesPool[mSpritePoolIndex];
        if (!slot) {
            slot = std::make_shared<platform::Sprite>();
            slot->setAlpha(0.1);
            slot->setMouseEnabled(false);
        }
        area.spriteIndex = mSpritePoolIndex;
        // The ring hands out slots without asking whether one still marks an older area.
        mSpritePoolIndex = (mSpritePoolIndex + 1) % SPRITE_POOL_SIZE;
    }
    auto& sprite = mSpritesPool[area.spriteIndex];
    addChild(sprite);
    platform::Graphics& g = sprite->graphics();
    g.clear();
    g.lineStyle(AppSettings::DESIGN_RAM_BORDER_THICKNESS, AppSettings::DESIGN_RAM_PAINT_COLOR, 1);
    g.beginFill(AppSettings::DESIGN_RAM_PAINT_COLOR, 1);
    g.drawRoundRect(area.topLeftX, area.topLeftY, area.bottomRightX - area.topLeftX,
                    area.bottomRightY - area.topLeftY, 12, 12);
    g.endFill();
}

bool AreaStore::saveNewArea() {
    // A tap: down and up without a move.
    if (mCurVector.size() <= 2) {
        mCurVector.clear();
        return false;
    }
    if (isClearAllStroke()) {
        hideAnswer();
        resetOwnerBoard();
        return false;
    }
    if (isStrikeOut())
        return strikeOut();

    AreaRecord& area = mAreas[mCurrentArea];
    area.topLeftX = mCurrentTopLeftX;
    area.topLeftY = mCurrentTopLeftY;
    area.bottomRightX = mCurrentBottomRightX;
    area.bottomRightY = mCurrentBottomRightY;
    area.vectors.push_back(std::move(mCurVector));
    if (mAreas.size() > SPRITE_POOL_SIZE) {
        // More areas than highlight boxes: show none.
        removeChildren();
    } else {
        showHighlight(area);
        if (mAreas.size() == 1) {
            mAbsoluteMinX = area.topLeftX;
            mAbsoluteMaxX = area.bottomRightX;
        } else {
            if (area.topLeftX < mAbsoluteMinX)
                mAbsoluteMinX = area.topLeftX;
            if (area.bottomRightX > mAbsoluteMaxX)
                mAbsoluteMaxX = area.bottomRightX;
        }
    }
    mCurVector = {};
    std::stable_sort(mAreas.begin(), mAreas.end(),
                     [](const AreaRecord& a, const AreaRecord& b) { return areaSort(a, b) < 0; });
    return true;
}

void AreaStore::reset() {
    mAreas.clear();
    removeChildren();
    mCurVector.clear();
    // A stroke still under way goes on as a new one: nothing it refers to exists any more.
    mCurrentArea = NO_AREA_FOUND;
    mCheckForSingleAreaDeletion = false;
    mAreaHitCounter = 0;
}

void AreaStore::abandonStroke() {
    if (mCurrentArea < mAreas.size()) {
        AreaRecord& area = mAreas[mCurrentArea];
        if (area.vectors.empty()) {
            // The record this stroke made at its first move.
            mAreas.erase(mAreas.begin() + mCurrentArea);
        } else if (!mCurVector.empty()) {
            // Areas merged by the stroke have kept the box of one of them; make it cover all their points.
            double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
            for (const auto& stroke : area.vectors) {
                for (std::size_t i = 0; i + 1 < stroke.size(); i += 2) {
                    l = std::min(l, stroke[i]);
                    r = std::max(r, stroke[i]);
                    t = std::min(t, stroke[i + 1]);
                    b = std::max(b, stroke[i + 1]);
                }
            }
            area.topLeftX = l - PADDING;
            area.topLeftY = t - PADDING;
            area.bottomRightX = r + PADDING;
            area.bottomRightY = b + PADDING;
        }
    }
    mCurVector.clear();
    mCurrentArea = NO_AREA_FOUND;
    mCheckForSingleAreaDeletion = false;
    mAreaHitCounter = 0;
}
