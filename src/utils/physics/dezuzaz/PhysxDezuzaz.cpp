/*
 * Builds the space field's layouts and bends the bird's flight near planets. addLayout turns
 * progress into a stage, and buildStage places the target planet first and then further planets
 * leftwards towards the sling. Each placement goes through addPlanet, which overwrites the
 * mLastPlanetCore fields that the next area is computed from, so the order of calls matters. Once
 * a layout stands, updateWorld steps the physics and applies planetPull to the bird, until
 * destroyCurrentLevel removes all but the borders. Layout sizes are in pixels, while bodies and
 * forces use pixels divided by mWorldScale.
 */
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"

#include "app/Main.h"
#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace {

// Doubles, so that W / 2 and H / 2 keep their fraction.
constexpr double W = Main::GAME_WIDTH;
constexpr double H = Main::GAME_HEIGHT;
// No planet is added left of the first two when the room there is this wide or less.
constexpr double ROOM_FOR_A_PLANET = 270;

} // namespace

PhysxDezuzaz::PhysxDezuzaz(Main* app, IGameScreenHost* gameView)
    : TracingWorld(app, gameView, b2Vec2(0, 0), 1.0 / 60) {
    createBorders();
    // attachSling takes over the unique_ptr; the member is a plain pointer for access to the
    // sling's own fields.
    mSlingDezuzaz = attachSling(std::make_unique<SlingDezuzaz>(app, this, gameView));
    // Both edges lie 50 pixels inside the sling's circle: with the sling at (180, 620) and radius
    // 160 they are x = 290 and y = 510. They are read from the sling, so it must be attached
    // first.
    mSlingRightBorder = mSlingDezuzaz->mSlingX + mSlingDezuzaz->mSlingR - 50;
    mSlingTopBorder = mSlingDezuzaz->mSlingY - mSlingDezuzaz->mSlingR + 50;
}

PhysxDezuzaz::~PhysxDezuzaz() = default;

// The four boxes lie outside the field with their inner faces on its edges. Each is longer than
// its side by t at both ends, so they overlap at the corners and leave no gap for a bird.
void PhysxDezuzaz::createBorders() {
    const double t = mBorderThickness;
    createStaticCollisionBox(-t, H, W + 2 * t, t, record(OBJECT_ID_BORDER_BOTTOM));
    createStaticCollisionBox(-t, -t, W + 2 * t, t, record(OBJECT_ID_BORDER_TOP));
    createStaticCollisionBox(-t, -t, t, H + 2 * t, record(OBJECT_ID_BORDER_LEFT));
    createStaticCollisionBox(W, -t, t, H + 2 * t, record(OBJECT_ID_BORDER_RIGHT));
}

// ---- frame ----

void PhysxDezuzaz::updateWorld(platform::Event&) {
    // Runs before the step because it may remove bodies; mBird is tested only afterwards, when it
    // is up to date.
    const bool pull = pauseFadeAndRemovals();
    mWorld->step(mTimeStep);
    // Applied after the forces were cleared: they act in the next step.
    if (pull && mBird)
        mBird->ApplyForce(planetPull(*mBird, mPlanets), mBird->GetWorldCenter(), true);
}

// Each planet in reach adds a force of size R / (|vx| + |vy|). With R = 2 and the bird at (3, 4)
// from the centre, d is 5 and the size 2 / 7, about 0.29; at (5, 0), equally far away, it is 2 / 5
// = 0.4. Overlapping atmospheres simply add up.
b2Vec2 PhysxDezuzaz::planetPull(const b2Body& bird, const std::vector<b2Body*>& planets) {
    const b2Vec2 c = bird.GetWorldCenter();
    double fx = 0, fy = 0;
    for (const b2Body* planet : planets) {
        const double border = BodyUserData::of(*planet).dezuzazBorder;
        // Relies on the core being the planet's only fixture, as addPlanet makes it.
        const double r = planet->GetFixtureList()->GetShape()->m_radius;
        const b2Vec2 p = planet->GetWorldCenter();
        const double vx = double(c.x) - p.x, vy = double(c.y) - p.y;
        const double d = std::sqrt(vx * vx + vy * vy);
        // At the very centre there is no direction to pull in.
        if (d > border || d == 0)
            continue;
        // Points at the centre; its size R / (|vx| + |vy|) is weaker on a diagonal than on an axis.
        const double size = r / ((std::abs(vx) + std::abs(vy)) * d);
        fx += -vx * size;
        fy += -vy * size;
    }
    return b2Vec2(static_cast<float>(fx), static_cast<float>(fy));
}

// ---- the layout's end ----

void PhysxDezuzaz::destroyCurrentLevel() {
    graphics().clear();
    mLevelCreated = false;
    // Cleared along with the bodies it points to, since planetPull would otherwise read destroyed
    // planets.
    mPlanets.clear();
    for (b2Body* b = mWorld->GetBodyList(); b;) {
        // Fetched first, because b is no longer valid once it is destroyed.
        b2Body* next = b->GetNext();
        const int id = BodyUserData::of(*b).objectID;
        // Works as a range test because the four border IDs are consecutive, 1 to 4; a new kind of
        // border must keep that so.
        if (id < OBJECT_ID_BORDER_BOTTOM || id > OBJECT_ID_BORDER_TOP)
            destroyWithImage(b);
        b = next;
    }
    // A bird in flight went with the layout.
    mBird = nullptr;
    mTarget = nullptr;
}

// ---- layouts ----

void PhysxDezuzaz::addFirstLayout(bool firstHitDone) {
    if (firstHitDone)
        addTargetPlanetWithXYInArea(W / 2 - 90, W / 2 + 90, H / 2 - 90, H / 2 + 90);
    else
        addVeryFirstTargetPlanet();
}

bool PhysxDezuzaz::addLayout(int tasksMarked, int taskCount) {
    const int stage = stageFor(tasksMarked, taskCount);
    buildStage(stage);
    // Stages below 4 report false, so only layouts with planets besides the target's count as
    // replaceable.
    return stage >= 4;
}

// Short runs climb faster: with 3 tasks marked, a run of 10 gives stage 3 and a run of 20 gives
// stage 4. The tables cover 0 to 7 marked tasks; a negative count reads as 0, and 8 or more gives
// stage 7 for both.
int PhysxDezuzaz::stageFor(int tasksMarked, int numberOfTasks) {
    static constexpr int SHORT_RUN[] = {1, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int LONG_RUN[] = {2, 2, 3, 4, 5, 5, 6, 6};
    if (tasksMarked >= 8)
        return 7;
    const auto p = static_cast<std::size_t>(std::max(tasksMarked, 0));
    return numberOfTasks <= 14 ? SHORT_RUN[p] : LONG_RUN[p];
}

// Stages 1 to 3 hold the target planet alone, in the middle, the right half and then a strip at
// the right edge. Stage 4 adds one planet, stage 5 two and a random target angle, and stages 6 and
// 7 up to one or two more if there is room.
void PhysxDezuzaz::buildStage(int stage) {
    const double sr = mSlingRightBorder, st = mSlingTopBorder;
    if (stage == 1) {
        addTargetPlanetWithXYInArea(W / 2 - 90, W / 2 + 90, H / 2 - 90, H / 2 + 90);
        return;
    }
    if (stage == 2) {
        fitTargetPlanetWithinArea(W / 2, W, 0, H, false);
        return;
    }
    // The width of the largest planet with its atmosphere.
    const double side = 2 * (mMaxPlanetRadius + mMaxAtmosphere);
    fitTargetPlanetWithinArea(W - side, W, 0, H, stage >= 5);
    if (stage == 3)
        return;
    // Taken from the target planet's core, so it must be read before another planet is added. The
    // 10 pixels keep the next area off that core.
    const double l = mLastPlanetCoreLeft - 10;
    if (stage == 4) {
        fitPlanetWithinArea(std::max(l - side, sr), l, 300, H, true, false, false, false, false);
        return;
    }
    const double s = std::max(l - side, sr);
    const bool more = stage >= 6;
    // Planet a low, planet b above it.
    fitPlanetWithinArea(s, l, 400, H, true, more, false, false, false);
    // Saved now because placing planet b overwrites mLastPlanetCoreLeft, and m needs the left
    // edges of both.
    const double leftA = mLastPlanetCoreLeft;
    fitPlanetWithinArea(s, l, 0, mLastPlanetCoreTop - 10, true, false, false, more, false);
    if (!more)
        return;
    const double m = std::min(mLastPlanetCoreLeft - 10, leftA - 10);
    if (m <= ROOM_FOR_A_PLANET)
        return;
    // With sr = 290, m = 500 leaves 210 pixels, so the planet goes above the sling; m = 700 leaves
    // 410, enough for one to its right.
    if (m - sr <= ROOM_FOR_A_PLANET) {
        // Too little room right of the sling: above it.
        fitPlanetWithinArea(0, m, 0, st, false, false, false, false, true);
    } else if (stage == 6) {
        fitPlanetWithinArea(sr, m, 0, H, false, false, true, false, false);
    } else {
        // The lower planet comes first: the upper one's area ends 10 pixels above its core, or at
        // the sling's top edge if that is higher. The lower one is checked against planet a's
        // atmosphere, the upper one against planet b's.
        fitPlanetWithinArea(sr, m, H / 2, H, false, false, true, false, false);
        fitPlanetWithinArea(0, m, 0, std::min(mLastPlanetCoreTop - 10, st), false, false, false, false, true);
    }
}

// Linear between the bounds: a radius of 50 gives 80, 75 gives 115 and 100 gives 150.
double PhysxDezuzaz::atmosphereFor(double planetR) const {
    return mMinAtmosphere + (mMaxAtmosphere - mMinAtmosphere) * (planetR - mMinPlanetRadius) /
                                (mMaxPlanetRadius - mMinPlanetRadius);
}

PhysxDezuzaz::Fit PhysxDezuzaz::fitWithinArea(double startX, double endX, double startY, double endY) {
    const double aw = std::abs(endX - startX), ah = std::abs(endY - startY);
    const double m = std::min(aw, ah);
    // The smallest planet with its atmosphere is 2 * 50 + 2 * 80 = 260 pixels wide; a narrower
    // area gets that size anyway and lets it stick out.
    const double smallest = 2 * mMinPlanetRadius + 2 * mMinAtmosphere;
    Fit f{};
    if (smallest < m) {
        // The core radius for which core and atmosphere just fill half the narrower side.
        const double rFit = ((m / 2 - mMinAtmosphere) * (mMaxPlanetRadius - mMinPlanetRadius) +
                             mMinPlanetRadius * (mMaxAtmosphere - mMinAtmosphere)) /
                            ((mMaxPlanetRadius - mMinPlanetRadius) + (mMaxAtmosphere - mMinAtmosphere));
        f.r = mMinPlanetRadius + platform::random() * (rFit - mMinPlanetRadius);
        f.a = atmosphereFor(f.r);
        const double reach = f.r + f.a;
        f.x = (startX + reach) + platform::random() * ((endX - reach) - (startX + reach));
        f.y = (startY + reach) + platform::random() * ((endY - reach) - (startY + reach));
        return f;
    }
    f.r = mMinPlanetRadius;
    f.a = mMinAtmosphere;
    const double h = f.r + f.a;
    // Anywhere along a side with room to spare; else centred on it, kept on the field.
    auto place = [&](double from, double to, double length, double fieldLength) {
        if (smallest < length)
            return (from + h) + platform::random() * ((to - h) - (from + h));
        double v = from + (to - from) / 2;
        if (v - h < 0)
            v = h;
        if (v + h > fieldLength)
            v = fieldLength - h;
        return v;
    };
    f.x = place(startX, endX, aw, W);
    f.y = place(startY, endY, ah, H);
    return f;
}

void PhysxDezuzaz::fitPlanetWithinArea(double startX, double endX, double startY, double endY,
                                       bool checkAtmosphereLeftBorder, bool update2ndAtmosphereLeftBorder,
                                       bool check2ndAtmosphereLeftBorder, bool update3rdAtmosphereLeftBorder,
                                       bool check3rdAtmosphereLeftBorder) {
    Fit f = fitWithinArea(startX, endX, startY, endY);
    // The core kept left of atmospheres placed before, even if that moves it out of its area.
    if (checkAtmosphereLeftBorder && f.x + f.r > mLastPlanetAtmosphereLeft)
        f.x = mLastPlanetAtmosphereLeft - f.r - 4;
    if (check2ndAtmosphereLeftBorder && f.x + f.r > mLastPlanetAtmosphereLeft2)
        f.x = mLastPlanetAtmosphereLeft2 - f.r - 3;
    if (check3rdAtmosphereLeftBorder && f.x + f.r > mLastPlanetAtmosphereLeft3)
        f.x = mLastPlanetAtmosphereLeft3 - f.r - 3;
    addPlanet(f.x, f.y, f.r, f.a, getRandomColor());
    // Stored after the shift above, so later planets are checked against the final position.
    if (update2ndAtmosphereLeftBorder)
        mLastPlanetAtmosphereLeft2 = f.x - f.r - f.a;
    if (update3rdAtmosphereLeftBorder)
        mLastPlanetAtmosphereLeft3 = f.x - f.r - f.a;
}

void PhysxDezuzaz::fitTargetPlanetWithinArea(double startX, double endX, double startY, double endY,
                                             bool randomTargetAngle) {
    const Fit f = fitWithinArea(startX, endX, startY, endY);
    addPlanet(f.x, f.y, f.r, f.a, getRandomColor());
    mLastPlanetAtmosphereLeft = f.x - f.r - f.a;
    // Clear of the core by the bird and a gap, inside the atmosphere by half the target.
    const double t = (f.r + 49) + platform::random() * ((f.r + f.a - 27) - (f.r + 49));
    if (!randomTargetAngle) {
        addAimedTarget(f.x, f.y, t);
        return;
    }
    const double a = platform::random() * 360 / mRadToDeg;
    addTarget(f.x + t * std::cos(a), f.y + t * std::sin(a), a * mRadToDeg + 90);
}

// The area bounds only the planet's centre, so core and atmosphere may reach beyond it, unlike in
// fitWithinArea.
void PhysxDezuzaz::addTargetPlanetWithXYInArea(double startX, double endX, double startY, double endY) {
    const double x = startX + platform::random() * (endX - startX);
    const double y = startY + platform::random() * (endY - startY);
    const double r = getRandomInt(static_cast<int>(mMinPlanetRadius), static_cast<int>(mMaxPlanetRadius));
    const double a = atmosphereFor(r);
    addPlanet(x, y, r, a, getRandomColor());
    const double t = (r + 49) + platform::random() * ((r + a - 27) - (r + 49));
    addAimedTarget(x, y, t);
}

// Nothing is random here. The distance 182.2 lies within the 139 to 193 that the random layouts
// would allow for this planet.
void PhysxDezuzaz::addVeryFirstTargetPlanet() {
    addPlanet(W / 2 + 200, H / 2, 90, 130, 0x8A9ACA);
    addAimedTarget(W / 2 + 200, H / 2, 182.2);
}

// Extends the line from the sling through the planet's centre by t. From (180, 620) to a planet at
// (580, 320), l is 500; with t = 100 the factor is 1.2, which puts the target at (660, 260),
// turned by about 53 degrees. The planet must not be centred on the sling, as l would be 0.
void PhysxDezuzaz::addAimedTarget(double x, double y, double t) {
    const double sx = mSlingDezuzaz->mSlingX, sy = mSlingDezuzaz->mSlingY;
    const double dx = x - sx, dy = y - sy;
    const double l = std::sqrt(dx * dx + dy * dy);
    // Turned by the angle of the line from the sling taken as if it rose to the right.
    addTarget(sx + dx * (t + l) / l, sy + dy * (t + l) / l,
              90 - mRadToDeg * std::atan2(std::abs(dy), std::abs(dx)));
}

void PhysxDezuzaz::addPlanet(double planetX, double planetY, double planetR, double atmosphereDepth,
                             std::uint32_t color) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(static_cast<float>(planetX / mWorldScale), static_cast<float>(planetY / mWorldScale));
    auto userData = record(OBJECT_ID_PLANET);
    // Kept in world units, because planetPull compares it with distances between bodies.
    userData->dezuzazBorder = (planetR + atmosphereDepth) / mWorldScale;
    b2Body* planet = mWorld->createBody(def, std::move(userData));
    mPlanets.push_back(planet);
    b2CircleShape core;
    core.m_radius = static_cast<float>(planetR / mWorldScale);
    b2FixtureDef fixture;
    fixture.shape = &core;
    // A sensor reports the touch without pushing the bird away. CreateFixture copies the shape, so
    // the local core may go out of scope.
    fixture.isSensor = true;
    planet->CreateFixture(&fixture);

    // A filled core inside an open ring of the same colour.
    platform::Graphics& g = graphics();
    g.lineStyle(1, color, 1);
    g.beginFill(color, 1);
    g.drawCircle(planetX, planetY, planetR);
    g.lineStyle(2, color, 1);
    g.endFill();
    g.drawCircle(planetX, planetY, planetR + atmosphereDepth);

    mLastPlanetCoreTop = planetY - planetR;
    mLastPlanetCoreBottom = planetY + planetR;
    mLastPlanetCoreLeft = planetX - planetR;
    mLastPlanetCoreRight = planetX + planetR;
}

void PhysxDezuzaz::addTarget(double targetX, double targetY, double targetAngle) {
    auto userData = record(OBJECT_ID_TARGET);
    userData->image = std::make_shared<BitmapSprite>(AssetFactory::ImgTarget.newBitmap(), true, 0, true);
    // Done before the move below, which empties userData. The picture is then shared between the
    // display list and the body.
    addChild(userData->image);
    addTargetBody(targetX, targetY, targetAngle, TARGET_SIZE, std::move(userData));
}

int PhysxDezuzaz::getRandomInt(int from, int to) {
    return static_cast<int>(from + (to - from + 1) * platform::random());
}

std::uint32_t PhysxDezuzaz::getRandomColor() {
    const int red = getRandomInt(110, 190);
    const int green = getRandomInt(110, 190);
    // Balances the other two, so no colour is very dark or very bright: red and green both at 110
    // give blue 190, both at 190 give blue 110.
    const int blue = static_cast<int>((380 - red - green) * 0.5 + 110);
    return static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
}
