/*
 * Builds and runs a field of solid boxes, a target in a cup and bars that a finger turns. Borders
 * and sling are made once in the constructor; a layout's pieces are then added in pixels, each
 * leaving a rectangle in mLevelBoxes that random bars must avoid. Bars live in slots shared by the
 * picture, body and active arrays, which addBar fills in order and destroyCurrentLevel clears, so
 * one layout must go before the next is built. A drag runs from barMouseDown through rotateBar to
 * stopBarRotation, sharing mSelectedBody; abortBarRotation ends it early.
 */
#include "utils/physics/trick_shot/PhysxTrickShot.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double W = Main::GAME_WIDTH;
constexpr double H = Main::GAME_HEIGHT;
// Candidates for a random bar tried before giving up.
constexpr int RANDOM_BAR_TRIES = 100;
// How far the level boxes reach beyond their items.
constexpr double BOX_MARGIN = 5;

std::shared_ptr<BitmapSprite> centred(std::shared_ptr<platform::Bitmap> bitmap) {
    return std::make_shared<BitmapSprite>(std::move(bitmap), true, 0, true);
}

// The solid boxes of the field bounce a bird back with all its speed.
b2FixtureDef solid() {
    b2FixtureDef fixture;
    fixture.density = 1;
    // By default Box2D mixes two fixtures by the geometric mean of their frictions and the larger
    // restitution, so this 0 and 1 decide the bounce even if the bird's own values are different
    // but not bouncier.
    fixture.friction = 0;
    fixture.restitution = 1;
    return fixture;
}

} // namespace

PhysxTrickShot::PhysxTrickShot(Main* app, IGameScreenHost* gameView)
    : TracingWorld(app, gameView, b2Vec2(0, 9.81f), 1.0 / 90) {
    createBorders();
    // The sling has to exist before the next line, which reads its centre and reach.
    mSlingTrickShot = attachSling(std::make_unique<SlingTrickShot>(app, this, gameView));
    mSlingTopBorderY = mSlingTrickShot->mSlingY - mSlingTrickShot->mSlingR - 10;
    for (int i = 0; i < BAR_SLOTS; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        mBar[slot] = centred(AssetFactory::TrickBar.newBitmap());
        mBarBack[slot] = centred(AssetFactory::TrickBarBack.newBitmap());
        // A touch on the back picture reaches the bar under it.
        mBarBack[slot]->setMouseEnabled(false);
        mBarBack[slot]->setMouseChildren(false);
    }
    // Left, top, width and height: the last box covers 495 to 785 both ways. These boxes stay for
    // good, while mLevelBoxes is emptied with each layout.
    mExclusionBoxes = {{0, 0, 133, 110}, {1167, 0, 113, 113}, {495, 495, 290, 290}};
}

PhysxTrickShot::~PhysxTrickShot() = default;

void PhysxTrickShot::createBorders() {
    // The borders lie just outside the screen. The floor runs under both side walls, and the walls
    // end at H + 40, below the floor's underside at H + 20, so the corners have no gap.
    const double t = mBorderThickness;
    createStaticCollisionBox(-t, H, W + 2 * t, t, record(OBJECT_ID_BORDER_BOTTOM));
    // No top border: a bird shot above the screen falls back.
    createStaticCollisionBox(-t, -10000, t, 10000 + H + 2 * t, record(OBJECT_ID_BORDER_LEFT));
    createStaticCollisionBox(W, -10000, t, 10000 + H + 2 * t, record(OBJECT_ID_BORDER_RIGHT));
}

void PhysxTrickShot::createStaticBox(double x, double y, double width, double height,
                                     std::unique_ptr<BodyUserData> userData) {
    // The picture is taken from the record first, because the record is moved into createBox and
    // the pointer here is null afterwards.
    if (userData->image)
        addChild(userData->image);
    mWorld->createBox(x, y, width, height, solid(), std::move(userData));
}

void PhysxTrickShot::updateWorld(platform::Event&) {
    pauseFadeAndRemovals();
    // Bar pictures follow their bodies; the back pictures keep their angles.
    mWorld->step(mTimeStep);
}

// ---- the layout's end ----

void PhysxTrickShot::destroyCurrentLevel() {
    mLevelCreated = false;
    mLevelBoxes.clear();
    // The drag ends before any body goes, since mSelectedBody may point at one of them. The touch
    // listeners come off while mBarActive still tells which bars have them.
    abortBarRotation();
    deactiveBarsInteractivity();
    mBarBody.fill(nullptr);
    // The successor is read before the body is destroyed, as the body's own link is gone after
    // that. Box2D does not allow destroying bodies during a step, so this must not be called from
    // a contact callback.
    for (b2Body* b = mWorld->GetBodyList(); b;) {
        b2Body* next = b->GetNext();
        const BodyUserData& data = BodyUserData::of(*b);
        // The three border ids are consecutive, so a range test spares them; a new permanent body
        // needs an id inside that range.
        if (data.objectID < OBJECT_ID_BORDER_BOTTOM || data.objectID > OBJECT_ID_BORDER_RIGHT) {
            if (data.imageBack)
                removeChild(data.imageBack);
            destroyWithImage(b);
        }
        b = next;
    }
    // A bird in flight went with the layout.
    mBird = nullptr;
    mTarget = nullptr;
    // The next layout starts again at slot 0.
    mNumActiveBars = 0;
    mBarActive.fill(false);
}

// ---- bars ----

int PhysxTrickShot::slotOf(const void* image) const {
    for (std::size_t i = 0; i < mBar.size(); ++i) {
        if (mBar[i].get() == image)
            return static_cast<int>(i);
    }
    return -1;
}

void PhysxTrickShot::activateBarsInteractivity() {
    for (std::size_t i = 0; i < mBar.size(); ++i) {
        if (mBarActive[i])
            mBar[i]->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &PhysxTrickShot::barMouseDown);
    }
}

void PhysxTrickShot::deactiveBarsInteractivity() {
    for (std::size_t i = 0; i < mBar.size(); ++i) {
        if (mBarActive[i])
            mBar[i]->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                         &PhysxTrickShot::barMouseDown);
    }
}

void PhysxTrickShot::barMouseDown(platform::MouseEvent& e) {
    const int slot = slotOf(e.currentTarget);
    if (slot < 0)
        return;
    // The slot number is the same in the picture and body arrays, which leads from the touched
    // picture to its body.
    mSelectedBody = mBarBody[static_cast<std::size_t>(slot)];
    platform::Stage& stage = platform::Runtime::get().stage();
    // Move and release are listened for on the stage, so the drag goes on when the finger leaves
    // the bar's picture.
    mDragListeners.add(stage, platform::MouseEvent::MOUSE_MOVE, this, &PhysxTrickShot::rotateBar);
    mDragListeners.add(stage, platform::MouseEvent::MOUSE_UP, this, &PhysxTrickShot::stopBarRotation);
    initRotation();
}

void PhysxTrickShot::initRotation() {
    mBarBodyAngleBeforeRotation = mSelectedBody->GetAngle();
    mBarInitialTouchX = mouseX();
    mBarInitialTouchY = mouseY();
    // Body positions are in metres and touches in pixels, so the centre is scaled before the two
    // are compared.
    mBarCenterX = mSelectedBody->GetPosition().x * mWorldScale;
    mBarCenterY = mSelectedBody->GetPosition().y * mWorldScale;
    mInitialTouchCalculatedAngle =
        std::atan2(mBarInitialTouchY - mBarCenterY, mBarInitialTouchX - mBarCenterX);
}

void PhysxTrickShot::rotateBar(platform::MouseEvent&) {
    // The bar turns by as much as the finger's direction has changed since the touch, so it does
    // not jump to the finger: a bar at 30 degrees, touched at 10 and dragged to 50, stands at 70.
    const double a = std::atan2(mouseY() - mBarCenterY, mouseX() - mBarCenterX);
    // Any number of full turns; the picture follows at the next step.
    mSelectedBody->SetTransform(
        mSelectedBody->GetPosition(),
        static_cast<float>(mBarBodyAngleBeforeRotation + (a - mInitialTouchCalculatedAngle)));
}

bool PhysxTrickShot::nearWantedAngle(double degrees, double wanted) {
    // A bar looks the same after half a turn, and a drag can leave full turns in the angle. For a
    // wanted 55 this accepts 50 to 60, -130 to -120, 230 to 240, -310 to -300 and 410 to 420, ends
    // excluded.
    for (const double turn : {0.0, -180.0, 180.0, -360.0, 360.0}) {
        if (degrees > wanted + turn - 5 && degrees < wanted + turn + 5)
            return true;
    }
    return false;
}

void PhysxTrickShot::stopBarRotation(platform::MouseEvent&) {
    mDragListeners.reset();
    if (!mApp->mGameEngine->mFirstTrickShotCompleted) {
        // The body keeps its angle in single precision; its degrees are read at that precision, so that a
        // bar set to a whole angle reads that angle and not a hair beside it.
        const float degrees = static_cast<float>(mSelectedBody->GetAngle() * mRadToDeg);
        const bool set = nearWantedAngle(degrees, mFirstBarOldAngle);
        mHintAngleSet = set;
        // The snap goes to the wanted angle itself, even when the bar matched it half a turn away:
        // one released at -123 is set to 55.
        if (set)
            mSelectedBody->SetTransform(mSelectedBody->GetPosition(),
                                        static_cast<float>(mFirstBarOldAngle / mRadToDeg));
        // The hint is moved and shown only while a bird waits in the sling.
        const BitmapSprite& bird = *mSlingTrickShot->mBirdInSling;
        if (bird.visible()) {
            // Above the waiting bird once the bar is set, else beside the bar.
            mGameView->moveHint(set ? bird.x() + 25 : mHintSetAngleX, set ? bird.y() - 190 : mHintSetAngleY);
            mGameView->showHint();
        }
    }
    mSelectedBody = nullptr;
}

void PhysxTrickShot::abortBarRotation() {
    mDragListeners.reset();
    mSelectedBody = nullptr;
}

void PhysxTrickShot::updateBackBars() {
    // Until the first hit the back picture has to keep the angle addBar gave it, as it shows how
    // far the bar is to be turned.
    if (!mApp->mGameEngine->mFirstTrickShotCompleted)
        return;
    for (std::size_t i = 0; i < mBar.size(); ++i) {
        if (mBarActive[i])
            mBarBack[i]->setRotation(mBarBody[i]->GetAngle() * mRadToDeg);
    }
}

// ---- layouts ----

void PhysxTrickShot::addFirstLayout(bool firstHitDone) {
    if (firstHitDone)
        addFirstLevel();
    else
        addVeryFirstLevel();
}

bool PhysxTrickShot::addLayout(int tasksMarked, int taskCount) {
    createBaseLevel(difficultyFor(tasksMarked, taskCount));
    return true;
}

void PhysxTrickShot::recreateLevel() {
    TracingWorld::recreateLevel();
    // Only slots marked active get a listener, so this follows the base class's part of the
    // rebuild.
    activateBarsInteractivity();
}

int PhysxTrickShot::difficultyFor(int tasksMarked, int numberOfTasks) {
    // By tasks marked, up to the last entry, which holds from there on.
    static constexpr int SHORT_RUN[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    static constexpr int MIDDLE_RUN[] = {1, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7};
    static constexpr int LONG_RUN[] = {2, 2, 3, 4, 5, 5, 6, 6, 7};
    // Negative counts use the first entry and large ones the last: 5 tasks marked in a run of 14
    // give difficulty 3, and 30 marked give 6.
    const auto pick = [tasksMarked](const auto& row) {
        const auto last = std::size(row) - 1;
        return row[std::min(static_cast<std::size_t>(std::max(tasksMarked, 0)), last)];
    };
    if (numberOfTasks <= 14)
        return pick(SHORT_RUN);
    if (numberOfTasks <= 20)
        return pick(MIDDLE_RUN);
    return pick(LONG_RUN);
}

int PhysxTrickShot::randomBarsFor(int difficulty) {
    // Difficulty 7 asks for two more than 6.
    static constexpr int BARS[] = {3, 4, 5, 6, 7, 8, 10};
    // With the two corner bars of createBaseLevel the largest entry makes 12, which is exactly
    // BAR_SLOTS; a larger one would need more slots.
    return BARS[std::clamp(difficulty, 1, 7) - 1];
}

void PhysxTrickShot::createBaseLevel(int difficulty) {
    // The fixed pieces are placed without a collision test, in areas of their own. Random bars
    // come last because they are tested against the rectangles these leave behind.
    addTargetInBox(345, 935, 150, 430);
    addCenterBottomBlocker(580);
    addBarInBox(935, 1270, 500, 790);
    addBarInBox(10, 345, 500, 790);
    for (int i = randomBarsFor(difficulty); i > 0; --i)
        addRandomBar();
}

void PhysxTrickShot::addVeryFirstLevel() {
    addTarget(mFirstTargetX, mFirstTargetY);
    // The bar starts at -45 degrees with its back picture at 55, the angle stopBarRotation checks
    // for.
    addBar(mFirstBarX, mFirstBarY, mFirstBarAngle, mFirstBarOldAngle);
    addCenterBottomBlocker(360);
}

void PhysxTrickShot::addFirstLevel() {
    createBaseLevel(1);
}

void PhysxTrickShot::addTarget(double targetX, double targetY) {
    // The reach is 47 + 5 = 52 pixels; 47 is half the target, 27, plus the cup's wall of 20, so
    // the rectangle holds the whole cup.
    const double reach = TARGET_PADDING + BOX_MARGIN;
    mLevelBoxes.push_back({targetX - reach, targetY - reach, 2 * reach, 2 * reach});
    auto userData = record(OBJECT_ID_TARGET);
    userData->image = centred(AssetFactory::ImgTargetTrickShot.newBitmap());
    addChild(userData->image);
    addTargetBody(targetX, targetY, 0, TARGET_SIZE, std::move(userData));
    // The cup, open at the top: its side walls begin 8 pixels below the target's top edge.
    const double d = mBlockerDepth;
    const double half54 = TARGET_SIZE / 2;
    // The walls stand outside the target's square. They run from 19 pixels above its centre to 47
    // below, level with the underside of the cup's floor.
    createStaticBox(targetX - half54 - d, targetY - half54 + 8, d, d + 46, record(OBJECT_ID_BLOCKER));
    createStaticBox(targetX + half54, targetY - half54 + 8, d, d + 46, record(OBJECT_ID_BLOCKER));
    createStaticBox(targetX - half54, targetY + half54, TARGET_SIZE, d, record(OBJECT_ID_BLOCKER));
}

void PhysxTrickShot::addTargetInBox(double leftX, double rightX, double topY, double bottomY) {
    const double p = TARGET_PADDING;
    // The padding keeps the whole cup inside the box: between 345 and 935 the centre lies from 392
    // to 888.
    const double x = leftX + p + (rightX - leftX - 2 * p) * platform::random();
    const double y = topY + p + (bottomY - topY - 2 * p) * platform::random();
    addTarget(x, y);
}

void PhysxTrickShot::addCenterBottomBlocker(double blockerWidth) {
    const double w = blockerWidth;
    const double left = mSlingTrickShot->mSlingX - w / 2;
    // The blocker's lower edge lies on mSlingTopBorderY, and it is centred over the sling whatever
    // its width.
    const double top = mSlingTopBorderY - mBlockerDepth;
    mLevelBoxes.push_back(
        {left - BOX_MARGIN, top - BOX_MARGIN, w + 2 * BOX_MARGIN, mBlockerDepth + 2 * BOX_MARGIN});
    auto picture = AssetFactory::TrickBlocker.newBitmap();
    picture->setWidth(w);
    picture->setHeight(mBlockerDepth);
    auto userData = record(OBJECT_ID_BLOCKER);
    userData->image = centred(std::move(picture));
    createStaticBox(left, top, w, mBlockerDepth, std::move(userData));
}

void PhysxTrickShot::addBar(double barX, double barY, double barAngle, double barOldAngle) {
    ++mNumActiveBars;
    // The slot is not checked against BAR_SLOTS, so a layout may add at most 12 bars.
    const auto slot = static_cast<std::size_t>(mNumActiveBars - 1);
    // The reach of 80 pixels covers the bar at any angle, as its corners are about 77.6 from the
    // centre.
    const double reach = ROTATING_BLOCKER_PADDING + BOX_MARGIN;
    mLevelBoxes.push_back({barX - reach, barY - reach, 2 * reach, 2 * reach});
    auto userData = record(OBJECT_ID_ROTATING_BLOCKER);
    // Zero stands for "choose one", so a bar cannot be asked for at exactly 0 degrees.
    if (barAngle == 0)
        barAngle = platform::random() * 180;
    userData->oldAngle = barOldAngle != 0 ? barOldAngle : barAngle;
    userData->imageBack = mBarBack[slot];
    userData->image = mBar[slot];
    mBarActive[slot] = true;
    // The back picture over the bar.
    addChild(mBar[slot]);
    addChild(mBarBack[slot]);
    mBarBack[slot]->setX(barX);
    mBarBack[slot]->setY(barY);
    mBarBack[slot]->setRotation(userData->oldAngle);
    b2BodyDef def;
    // A static body is not moved by the bird's hits; only rotateBar and the snap turn it.
    def.type = b2_staticBody;
    def.position.Set(static_cast<float>(barX / mWorldScale), static_cast<float>(barY / mWorldScale));
    def.angle = static_cast<float>(barAngle / mRadToDeg);
    b2PolygonShape box;
    // SetAsBox takes half the width and half the height, in metres.
    box.SetAsBox(static_cast<float>(BAR_WIDTH / 2 / mWorldScale),
                 static_cast<float>(BAR_HEIGHT / 2 / mWorldScale));
    b2FixtureDef fixture = solid();
    fixture.shape = &box;
    mBarBody[slot] = mWorld->createBody(def, std::move(userData));
    // Box2D copies the shape here, so the local box may go out of scope.
    mBarBody[slot]->CreateFixture(&fixture);
}

void PhysxTrickShot::addBarInBox(double leftX, double rightX, double topY, double bottomY) {
    const double p = ROTATING_BLOCKER_PADDING;
    const double x = leftX + p + (rightX - leftX - 2 * p) * platform::random();
    const double y = topY + p + (bottomY - topY - 2 * p) * platform::random();
    addBar(x, y, 0, 0);
}

void PhysxTrickShot::addRandomBar() {
    const double p = ROTATING_BLOCKER_PADDING;
    for (int i = 1;; ++i) {
        // The margin of 85 is the padding of 75 plus 10, so the bar's square stays 10 pixels from
        // the screen's edges.
        const double x = 85 + (W - 75 - 10 - 85) * platform::random();
        const double y = 85 + (H - 170) * platform::random();
        // The candidate's square has half a side of 75 and a placed bar's rectangle 80, so two
        // bars' centres end up at least 155 pixels apart in x or in y.
        const bool free = freeFromCollision(x - p, y - p, x + p, y + p);
        // The last candidate is drawn and tested, but not used.
        if (i > RANDOM_BAR_TRIES)
            return;
        if (free) {
            addBar(x, y, 0, 0);
            return;
        }
    }
}

bool PhysxTrickShot::freeFromCollision(double startX, double startY, double endX, double endY) const {
    const auto collides = [&](const PlacementBox& box) {
        const double l = box[0], r = box[0] + box[2], t = box[1], b = box[1] + box[3];
        const auto in = [](double lo, double v, double hi) { return lo < v && v < hi; };
        // A corner of the candidate inside the box, or a corner of the box inside the candidate.
        return (in(l, startX, r) && in(t, startY, b)) || (in(l, endX, r) && in(t, startY, b)) ||
               ((in(l, startX, r) || in(l, endX, r)) && in(t, endY, b)) ||
               (in(startX, l, endX) && in(startY, t, endY)) || (in(startX, r, endX) && in(startY, t, endY)) ||
               ((in(startX, l, endX) || in(startX, r, endX)) && in(startY, b, endY));
    };
    // Both lists must be clear. A bar tried at (100, 100) has its top left corner at (25, 25),
    // inside the first exclusion box, and is turned down.
    return std::none_of(mExclusionBoxes.begin(), mExclusionBoxes.end(), collides) &&
           std::none_of(mLevelBoxes.begin(), mLevelBoxes.end(), collides);
}
