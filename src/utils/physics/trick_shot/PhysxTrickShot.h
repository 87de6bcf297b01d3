#pragma once

#include "platform/ListenerScope.h"
#include "utils/physics/TracingWorld.h"

#include <array>
#include <memory>
#include <vector>

class BitmapSprite;
class SlingTrickShot;
namespace platform {
class MouseEvent;
}

// The bars field: under gravity, a target in an open cup in the upper middle, a blocker right above the
// sling and up to twelve bars that the child turns about their centres with a finger, to bank the bird off
// them into the cup. Each hit marks a task on the progress bar and ends the layout; the next right answer
// builds the next one, with more bars as the run goes on. The very first layout teaches the game: one bar,
// to be turned to 55 degrees with a hint. Angles of bodies are in radians, of pictures in degrees, both
// clockwise on the screen.
class PhysxTrickShot : public TracingWorld {
  public:
    static constexpr int OBJECT_ID_BORDER_BOTTOM = 1;
    static constexpr int OBJECT_ID_BORDER_LEFT = 2;
    static constexpr int OBJECT_ID_BORDER_RIGHT = 3;
    static constexpr int OBJECT_ID_BIRD = 4;
    static constexpr int OBJECT_ID_TARGET = 5;
    static constexpr int OBJECT_ID_BLOCKER = 6;
    static constexpr int OBJECT_ID_ROTATING_BLOCKER = 7;
    static constexpr double TARGET_SIZE = 54;
    static constexpr double TARGET_PADDING = 47;
    static constexpr double ROTATING_BLOCKER_PADDING = 75;
    static constexpr double BAR_WIDTH = 150;
    static constexpr double BAR_HEIGHT = 40;
    static constexpr int BAR_SLOTS = 12;

    // An open rectangle: left x, top y, width, height, in pixels.
    using PlacementBox = std::array<double, 4>;

    PhysxTrickShot(Main* app, IGameScreenHost* gameView);
    ~PhysxTrickShot() override;

    void updateWorld(platform::Event& event) override;
    // Target, cup, blocker, bars and a bird in flight go with their pictures; the borders stay.
    void destroyCurrentLevel() override;
    void createBorders();
    // A static solid box over the pixel rectangle from (x, y); its picture, if any, joins the field.
    void createStaticBox(double x, double y, double width, double height,
                         std::unique_ptr<BodyUserData> userData);

    // ---- bars ----
    // Bars in use take touches from now on, until deactiveBarsInteractivity.
    void activateBarsInteractivity();
    void deactiveBarsInteractivity();
    // Once the first hit is done, the back pictures mark the angles the bars have now.
    void updateBackBars();
    // A finger down on a bar's picture starts turning that bar.
    void barMouseDown(platform::MouseEvent& e);
    void initRotation();
    void rotateBar(platform::MouseEvent& e);
    // The end of a drag; on the very first layout a bar near the wanted angle snaps to it and the hint
    // moves.
    void stopBarRotation(platform::MouseEvent& e);
    // The end of a drag without the hint.
    void abortBarRotation();
    // The bar's angle in degrees lies strictly within 5 of the wanted angle, or of it 180 or 360 degrees
    // either way.
    static bool nearWantedAngle(double degrees, double wanted);

    // ---- layouts ----
    // A new layout, its bars taking touches at once.
    void recreateLevel() override;
    // Target, blocker, two corner bars and as many more bars as the difficulty asks for.
    void createBaseLevel(int difficulty);
    void addVeryFirstLevel();
    void addFirstLevel();
    void addTarget(double targetX, double targetY);
    void addTargetInBox(double leftX, double rightX, double topY, double bottomY);
    void addCenterBottomBlocker(double blockerWidth);
    // The next bar slot's bar centred at (barX, barY), turned barAngle degrees (0: a random angle), its back
    // picture at barOldAngle degrees (0: the bar's).
    void addBar(double barX, double barY, double barAngle, double barOldAngle);
    void addBarInBox(double leftX, double rightX, double topY, double bottomY);
    // A bar at a random place whose turning square is free; none after 100 tries.
    void addRandomBar();
    // No exclusion box and no box of the layout overlaps the rectangle; touching is allowed.
    bool freeFromCollision(double startX, double startY, double endX, double endY) const;
    // The difficulty of the next layout, 1 to 7, from the tasks marked and the tasks of the run.
    static int difficultyFor(int tasksMarked, int numberOfTasks);
    // How many random bars a layout of that difficulty asks for.
    static int randomBarsFor(int difficulty);

    // The world's.
    SlingTrickShot* mSlingTrickShot;
    double mBorderThickness = 20;
    double mRadToDeg = 57.29577951308232;
    // The line the blocker rests on: the top of the sling's ring less 10 pixels.
    double mSlingTopBorderY = 0;

    // The bar slots, filled in order by each layout; the pictures are made once.
    std::array<std::shared_ptr<BitmapSprite>, BAR_SLOTS> mBar, mBarBack;
    std::array<b2Body*, BAR_SLOTS> mBarBody{};
    std::array<bool, BAR_SLOTS> mBarActive{};
    int mNumActiveBars = 0;

    // The drag under way: the bar, its angle and the finger's direction from its centre when it began.
    b2Body* mSelectedBody = nullptr;
    double mBarBodyAngleBeforeRotation = 0;
    double mBarInitialTouchX = 0, mBarInitialTouchY = 0;
    double mInitialTouchCalculatedAngle = 0;
    double mBarCenterX = 0, mBarCenterY = 0;

    // The very first layout, and the angle its bar is to be turned to.
    double mFirstTargetX = 800, mFirstTargetY = 300;
    double mFirstBarX = 100, mFirstBarY = 600;
    double mFirstBarAngle = -45;
    double mFirstBarOldAngle = 55;
    // The bar of the very first layout stands at the wanted angle.
    bool mHintAngleSet = false;
    // Where the hint stands while it does not.
    double mHintSetAngleX = 180, mHintSetAngleY = 370;
    // The blocker's height and the cup walls' thickness.
    double mBlockerDepth = 20;
    // Areas random bars keep clear of: the screen's top corners and the sling; and what the layout holds.
    std::vector<PlacementBox> mExclusionBoxes, mLevelBoxes;

  protected:
    // The very first layout, which teaches the game, or a difficulty 1 one.
    void addFirstLayout(bool firstHitDone) override;
    // The difficulty's layout; every one may be replaced.
    bool addLayout(int tasksMarked, int taskCount) override;

  private:
    // The slot whose bar picture that is, or -1.
    int slotOf(const void* image) const;

    platform::ListenerScope mDragListeners;
};
