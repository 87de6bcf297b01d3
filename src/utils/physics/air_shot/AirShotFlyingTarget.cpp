/*
 * Pairs a kinematic box with a dynamic sensor strip, so that bouncing and scoring are told apart
 * by the body touched. The constructor builds both and welds them; after that the target is either
 * parked or launched, and both calls move the two bodies through place. They change transforms and
 * the enabled state, which Box2D forbids during a step, so they belong between steps.
 */
#include "utils/physics/air_shot/AirShotFlyingTarget.h"

#include "platform/Random.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/air_shot/PhysxAirShot.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_weld_joint.h>

namespace {

// The strip's centre from the box's, in pixels: on the box's top edge.
constexpr double CORE_OFFSET = 37;

} // namespace

AirShotFlyingTarget::AirShotFlyingTarget(PhysicsWorld* world, PhysxAirShot* physx)
    : mWorld(world), mPhysx(physx) {
    mTargetImage = std::make_shared<BitmapSprite>(AssetFactory::ImgFlyingTarget.newBitmap(), true, 0, true);

    b2BodyDef coreDef;
    coreDef.type = b2_dynamicBody;
    // 113 is 150 - 37, the strip's height for a box centred at y = 150; the weld below records the
    // relative pose the bodies have at that moment, so they must already be aligned.
    coreDef.position.Set(static_cast<float>(300 / mWorldScale), static_cast<float>(113 / mWorldScale));
    auto core = std::make_unique<BodyUserData>();
    core->objectID = PhysxAirShot::OBJECT_ID_TARGET;
    mTargetCore = mWorld->createBody(coreDef, std::move(core));
    b2PolygonShape strip;
    // SetAsBox takes half sizes, here in metres: a width of 54 pixels becomes 27 / 30 = 0.9.
    strip.SetAsBox(static_cast<float>(TARGET_WIDTH / 2 / mWorldScale),
                   static_cast<float>(TARGET_HEIGHT / 2 / mWorldScale));
    b2FixtureDef stripFixture;
    stripFixture.shape = &strip;
    stripFixture.density = 0.01f;
    stripFixture.friction = 0;
    stripFixture.restitution = 0;
    stripFixture.isSensor = true;
    mTargetCore->CreateFixture(&stripFixture);

    mPhysx->addChild(mTargetImage);
    auto box = std::make_unique<BodyUserData>();
    box->objectID = PhysxAirShot::OBJECT_ID_BLOCKER;
    box->image = mTargetImage;
    mTarget = createKineticBox(300, 150, BLOCKER_WIDTH, BLOCKER_HEIGHT, std::move(box));

    b2WeldJointDef weld;
    weld.Initialize(mTarget, mTargetCore, mTarget->GetWorldCenter());
    mWorld->CreateJoint(&weld);
}

b2Body* AirShotFlyingTarget::createKineticBox(double x, double y, double width, double height,
                                              std::unique_ptr<BodyUserData> userData) {
    b2BodyDef def;
    // Kinematic, so a bird's impact neither slows nor turns it; it keeps the velocity given at
    // launch.
    def.type = b2_kinematicBody;
    def.position.Set(static_cast<float>(x / mWorldScale), static_cast<float>(y / mWorldScale));
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(width * 0.5 / mWorldScale),
                 static_cast<float>(height * 0.5 / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 100;
    fixture.friction = 0;
    fixture.restitution = 1;
    b2Body* body = mWorld->createBody(def, std::move(userData));
    body->CreateFixture(&fixture);
    return body;
}

void AirShotFlyingTarget::place(double x, double y, double angle) {
    const b2Vec2 centre(static_cast<float>(x), static_cast<float>(y));
    mTarget->SetTransform(centre, static_cast<float>(angle));
    // Read after the box has turned, since the offset turns with it: 37 pixels above the centre at
    // angle 0, 37 to the right after a quarter turn.
    const b2Vec2 core = mTarget->GetWorldPoint(b2Vec2(0, static_cast<float>(-CORE_OFFSET / mWorldScale)));
    mTargetCore->SetTransform(core, static_cast<float>(angle));
}

void AirShotFlyingTarget::park() {
    const double r = platform::random();
    // Six, not a full turn: any angle will do for the next crossing.
    place((mPhysx->mBirdMinX - 40) / mWorldScale, 100 / mWorldScale, r * 6);
    // Disabled bodies neither move nor touch anything, but they keep their angle, which the next
    // launch uses again.
    mTarget->SetEnabled(false);
    mTargetCore->SetEnabled(false);
    mTargetImage->setVisible(false);
    mLaunched = false;
}

void AirShotFlyingTarget::launch(double speed, double rotation, double y) {
    place((mPhysx->mBirdMinX - 40) / mWorldScale, y / mWorldScale, mTarget->GetAngle());
    const b2Vec2 velocity(static_cast<float>(speed), 0);
    // Both velocities of the box must be set before the strip's is derived from them: speed 3 and
    // spin 1 at angle 0 give the strip 3 + 37 / 30, about 4.23 metres per second.
    mTarget->SetLinearVelocity(velocity);
    mTarget->SetAngularVelocity(static_cast<float>(rotation));
    // The strip moves as a point of the turning box does.
    mTargetCore->SetLinearVelocity(mTarget->GetLinearVelocityFromWorldPoint(mTargetCore->GetPosition()));
    mTargetCore->SetAngularVelocity(static_cast<float>(rotation));
    mTarget->SetEnabled(true);
    mTargetCore->SetEnabled(true);
    mTargetImage->setVisible(true);
    mLaunched = true;
}
