/*
 * Builds, welds and removes the Box2D bodies of one flying target and shows its picture while they
 * exist. A launch makes each body from pixel sizes through one shared box maker, with a record
 * that tells the contact handler what was touched, and then sets only the box moving. Destroying
 * clears the body pointers, so a new launch must follow a destroy. Both must run outside a world
 * step, because Box2D allows no bodies to be created or destroyed during one.
 */
#include "utils/physics/math_attack/MathAttackFlyingTarget.h"

#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_weld_joint.h>

namespace {

// The strip's centre above the box's, in pixels: half the box's height and half its own.
constexpr double STRIP_OFFSET = 33 + 4;

} // namespace

MathAttackFlyingTarget::MathAttackFlyingTarget(PhysicsWorld* world, PhysxMathAttack* physx, int targetNummber)
    : mWorld(world), mPhysx(physx), mTargetNumber(targetNummber) {
    mTargetImage = std::make_shared<BitmapSprite>(AssetFactory::ImgFlyingTarget.newBitmap(), true, 0, true);
    // Added to the scene once; launch and destroy only switch its visibility.
    mPhysx->addChild(mTargetImage);
    mTargetImage->setVisible(false);
}

b2Body* MathAttackFlyingTarget::createBox(int type, double x, double y, double width, double height,
                                          double density, double restitution, bool sensor,
                                          std::unique_ptr<BodyUserData> userData) {
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(type);
    def.position.Set(static_cast<float>(x / mWorldScale), static_cast<float>(y / mWorldScale));
    b2PolygonShape box;
    // SetAsBox takes half extents in metres: the 94 pixel wide box gives 94 * 0.5 / 30, about
    // 1.57.
    box.SetAsBox(static_cast<float>(width * 0.5 / mWorldScale),
                 static_cast<float>(height * 0.5 / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = static_cast<float>(density);
    fixture.friction = 0;
    fixture.restitution = static_cast<float>(restitution);
    fixture.isSensor = sensor;
    b2Body* body = mWorld->createBody(def, std::move(userData));
    // CreateFixture clones the shape, so the local box may go out of scope afterwards.
    body->CreateFixture(&fixture);
    return body;
}

std::unique_ptr<BodyUserData> MathAttackFlyingTarget::coreRecord(int objectID) const {
    auto record = std::make_unique<BodyUserData>();
    record->objectID = objectID;
    record->targetNummber = mTargetNumber;
    return record;
}

b2Body* MathAttackFlyingTarget::createBlockerBox(double x, double y, double width, double height) {
    // No target number is set here, since a bird on the box only bounces. The density below gives
    // a kinematic body no mass, and Box2D by default takes the larger restitution of two fixtures,
    // so 1 gives a full bounce whatever the bird's own value.
    auto record = std::make_unique<BodyUserData>();
    record->objectID = PhysxMathAttack::OBJECT_ID_BLOCKER;
    record->image = mTargetImage;
    return createBox(b2_kinematicBody, x, y, width, height, 100, 1, false, std::move(record));
}

b2Body* MathAttackFlyingTarget::createBlockerCoreBox(double x, double y, double width, double height) {
    return createBox(b2_dynamicBody, x, y, width, height, 0.01, 0, true,
                     coreRecord(PhysxMathAttack::OBJECT_ID_BLOCKER_CORE));
}

void MathAttackFlyingTarget::destroy() {
    // Their welds go with them.
    for (b2Body** body : {&mBlocker, &mBlockerCore, &mTargetCore}) {
        // Null while the target does not fly, so a repeated call does no harm.
        if (*body)
            mWorld->destroyBody(*body);
        *body = nullptr;
    }
    mTargetImage->setVisible(false);
}

void MathAttackFlyingTarget::launch(double targetX, double targetY, const b2Vec2& velocity,
                                    double rotationSpeed) {
    // Pixel y grows downwards, so subtracting moves the strip up: centred 37 above and 8 high, it
    // covers 33 to 41 pixels above the centre and sits on the box's top edge.
    mTargetCore = createBox(b2_dynamicBody, targetX, targetY - STRIP_OFFSET, TARGET_WIDTH, TARGET_HEIGHT,
                            0.01, 0, true, coreRecord(PhysxMathAttack::OBJECT_ID_TARGET));
    mBlocker = createBlockerBox(targetX, targetY, BLOCKER_WIDTH, BLOCKER_HEIGHT);
    b2WeldJointDef weld;
    // Initialize derives the anchors and the relative angle from the bodies' present places, so
    // both must already stand where they belong.
    weld.Initialize(mBlocker, mTargetCore, mBlocker->GetWorldCenter());
    mWorld->CreateJoint(&weld);
    // Two pixels inside the box on each side: 90 by 62.
    mBlockerCore = createBlockerCoreBox(targetX, targetY, BLOCKER_WIDTH - 4, BLOCKER_HEIGHT - 4);
    weld.Initialize(mBlocker, mBlockerCore, mBlocker->GetWorldCenter());
    mWorld->CreateJoint(&weld);
    // Only the box is driven; the welds carry the strip and the core.
    mBlocker->SetLinearVelocity(velocity);
    mBlocker->SetAngularVelocity(static_cast<float>(rotationSpeed));
    mTargetImage->setVisible(true);
}
