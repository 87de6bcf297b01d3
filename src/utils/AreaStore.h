#pragma once

#include "platform/Rectangle.h"
#include "platform/Sprite.h"
#include "workers/RecognitionMessages.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

class IBoardHost;
class Main;

// Groups the strokes written on one board into areas, one per written symbol, recognises the two erase
// gestures (clear-all and the strike-out of one area) and shows a faint highlight box over each area.
// The board feeds it pointer points; at the end of a stroke it says whether the areas are to be
// recognised. RAM and FractionRAM differ only in the board they clear.
class AreaStore : public platform::Sprite {
  public:
    static constexpr double PADDING = AREA_PADDING;
    static constexpr unsigned NO_AREA_FOUND = 9999;
    static constexpr unsigned NO_SPRITE = 999;
    // An area's fields by their place in the request the recogniser reads; AreaRecord keeps this order.
    static constexpr unsigned AREA_VECTORS = 0;
    static constexpr unsigned AREA_TOP_LEFT_X = 1;
    static constexpr unsigned AREA_TOP_LEFT_Y = 2;
    static constexpr unsigned AREA_BOTTOM_RIGHT_X = 3;
    static constexpr unsigned AREA_BOTTOM_RIGHT_Y = 4;
    static constexpr unsigned AREA_SPRITE_INDEX = 5;
    static constexpr unsigned SPRITE_POOL_SIZE = 8;

    // gameView must not be null; app may be.
    AreaStore(Main* app, IBoardHost* gameView);
    ~AreaStore() override;

    void startNewVector(double xPos, double yPos);
    void updateVector(double xPos, double yPos);
    // Ends the stroke; true when the areas are to be sent for recognition.
    bool saveNewArea();
    void reset();
    unsigned getCurrentArea(double xPos, double yPos) const;
    static int areaSort(const AreaRecord& area1, const AreaRecord& area2);
    // Forgets a stroke cut off before its end, so the next stroke does not continue it.
    void abandonStroke();

    RecognitionRequest mAreas;
    std::array<std::shared_ptr<platform::Sprite>, SPRITE_POOL_SIZE> mSpritesPool;
    unsigned mSpritePoolIndex = 0;
    std::vector<double> mCurVector;
    unsigned mCurrentArea = 0;
    double mCurrentTopLeftX = NAN;
    double mCurrentTopLeftY = NAN;
    double mCurrentBottomRightX = NAN;
    double mCurrentBottomRightY = NAN;
    double mAbsoluteMinX = NAN;
    double mAbsoluteMaxX = NAN;
    int mAreaHitCounter = 0;
    unsigned mAreaToDelete = 0;
    bool mCheckForSingleAreaDeletion = false;
    double mHitVectorMinY = 0;
    double mHitVectorMaxY = 0;
    double mHitVectorMinX = 0;
    double mHitVectorMaxX = 0;
    double mHitAreaMinY = 0;
    double mHitAreaMaxY = 0;
    double mHitAreaMinX = 0;
    double mHitAreaMaxX = 0;
    Main* mApp;
    IBoardHost* mGameView;

  protected:
    // The owning board: clear its whole bitmap and then reset() this store; clear one rectangle of it.
    virtual void resetOwnerBoard() = 0;
    virtual void resetOwnerPartial(const platform::Rectangle& resetArea) = 0;

  private:
    void widenStrokeBox(double left, double top, double right, double bottom);
    void widenStrokeBox(const AreaRecord& area);
    void recordHitArea(const AreaRecord& area);
    void countHit(unsigned area);
    void mergeAreas(unsigned current, unsigned entered);
    void hideHighlight(AreaRecord& area, bool forget);
    void showHighlight(AreaRecord& area);
    bool isClearAllStroke() const;
    bool isStrikeOut() const;
    bool strikeOut();
    void hideAnswer();
};
