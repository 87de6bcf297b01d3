/*
 * Builds one sensor body with its picture, then enables, moves and disables that same body instead
 * of making new ones. mLaunchType ties the calls together: initialize picks it, park puts the body
 * at that path's start, and launch sends it off and advances to the next path. A park is needed
 * between two launches, because it clears mLaunched and moves the body to the new start.
 */
#include "utils/physics/rove_rozo/FlyingTarget.h"

#include "platform/Random.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/rove_rozo/Physx.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

namespace {

// Each path from its waiting place (pixels), in metres per second and radians per second; the gravity
// scale lets it sink gently; paths follow one another 1, 2, 3, 1, ...
struct Path {
    double waitX, waitY;
    float vx, vy;
    float angularVelocity;
    float gravityScale;
    int next;
};
constexpr Path PATHS[] = {
    {1615, 440, -2, -0.8f, 0.8f, 0.01f, 2},
    {1615, 70, -2, 0, 0.8f, 0.0078f, 3},
    {1615, 540, -2, -2.9f, 0.8f, 0.026f, 1},
};

// Accepts 1 to 3 without a check: type 3 reads PATHS[2].
const Path& path(int launchType) {
    return PATHS[launchType - 1];
}

} // namespace

FlyingTarget::FlyingTarget(PhysicsWorld* world, Physx* physx, int targetID) : mWorld(world), mPhysx(physx) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(1200 / mWorldScale), static_cast<float>(400 / mWorldScale));
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(TARGET_SIZE / 2 / mWorldScale),
                 static_cast<float>(TARGET_SIZE / 2 / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1000;
    fixture.friction = 0.5;
    fixture.restitution = 0.5;
    fixture.isSensor = true;
    auto record = std::make_unique<BodyUserData>();
    record->objectID = targetID;
    record->image = std::make_shared<BitmapSprite>(AssetFactory::ImgTarget.newBitmap(), true, 0, true);
    mPhysx->addChild(record->image);
    // Taken before the move below, which leaves record empty.
    mUserData = record.get();
    mTarget = mWorld->createBody(def, std::move(record));
    mTarget->CreateFixture(&fixture);
    mTarget->SetEnabled(false);
}

void FlyingTarget::initialize() {
    mLaunchType = platform::random() > 0.5 ? 1 : 2;
    park();
}

void FlyingTarget::park() {
    mLaunched = false;
    const Path& p = path(mLaunchType);
    mTarget->SetTransform(
        b2Vec2(static_cast<float>(p.waitX / mWorldScale), static_cast<float>(p.waitY / mWorldScale)), 0);
    mTarget->SetEnabled(false);
}

void FlyingTarget::launch() {
    if (mLaunched)
        return;
    mLaunched = true;
    const Path& p = path(mLaunchType);
    mTarget->SetEnabled(true);
    mTarget->SetLinearVelocity(b2Vec2(p.vx, p.vy));
    mTarget->SetAngularVelocity(p.angularVelocity);
    mTarget->SetGravityScale(p.gravityScale);
    mLaunchType = p.next;
}
