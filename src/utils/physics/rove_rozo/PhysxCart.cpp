/*
 * Assembles a cart from separate dynamic bodies held together by joints: revolute joints with
 * motors for the wheels, welds for the target and the defence block. create must run before the
 * cart is moved, driven or given a defence, because it fills the body and joint pointers those
 * calls use. The defence fields change together in setDefence and removeDefence, and moveTo shifts
 * all parts at once so that the joints are not strained. Sizes are kept in pixels and divided by
 * 30 to get metres.
 */
#include "utils/physics/rove_rozo/PhysxCart.h"

#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/rove_rozo/Physx.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

#include <array>
#include <functional>

namespace {

float f(double v) {
    return static_cast<float>(v);
}

// The picture joins the world sprite here, so the order of calls sets the drawing order: plank,
// right wheel, left wheel, target. Destroying a body does not undo this; removeDefence takes its
// picture off separately.
std::unique_ptr<BodyUserData> recordWithImage(int objectID, const AssetClass& picture, double offsetY,
                                              Physx& physx) {
    auto record = std::make_unique<BodyUserData>();
    record->objectID = objectID;
    record->image = std::make_shared<BitmapSprite>(picture.newBitmap(), true, offsetY, true);
    physx.addChild(record->image);
    return record;
}

// Level 1 is index 0 and level 10 is index 9; a fraction is cut off, so 3.7 gives the third
// picture. A level below 1 or from 11 up makes at() throw.
const AssetClass& defencePicture(double level) {
    static const std::array<std::reference_wrapper<const AssetClass>, 10> pictures{
        AssetFactory::ImgDefence1, AssetFactory::ImgDefence2, AssetFactory::ImgDefence3,
        AssetFactory::ImgDefence4, AssetFactory::ImgDefence5, AssetFactory::ImgDefence6,
        AssetFactory::ImgDefence7, AssetFactory::ImgDefence8, AssetFactory::ImgDefence9,
        AssetFactory::ImgDefence10};
    return pictures.at(static_cast<std::size_t>(static_cast<int>(level) - 1));
}

} // namespace

// The half sizes are computed from mCartHeight and mWheelDiameter, which works because those are
// declared earlier and so already hold their defaults. Keep that order in the class.
PhysxCart::PhysxCart(PhysicsWorld* world, Main* app, Physx* physx)
    : mWorld(world), mApp(app), mPhysx(physx), mCartHalfHeight(mCartHeight * 0.5),
      mCartHalfWidth(CART_HALF_WIDTH), mWheelRadius(mWheelDiameter * 0.5) {}

void PhysxCart::create(int cartID, double x, double y, int targetID) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(f(x / mWorldScale), f(y / mWorldScale));
    b2PolygonShape box;
    box.SetAsBox(f(mCartHalfWidth / mWorldScale), f(mCartHalfHeight / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    // At 3.67 by 0.4 metres the plank weighs about 293 kg, against about 0.3 kg for the target, so
    // the cart's centre of mass stays low and close to the plank's centre.
    fixture.density = 200;
    fixture.friction = 0.5;
    fixture.restitution = 0.5;
    mCartBody =
        mWorld->createBody(def, recordWithImage(cartID, AssetFactory::ImgPhysicsBrick110x12, -1, *mPhysx));
    mCartBody->CreateFixture(&fixture);

    // The wheels sit on the plank's bottom edge, 5 pixels in from its ends; every part is made where its
    // joint holds it.
    const b2Vec2 right(f((mCartHalfWidth - mWheelRadius - 5) / mWorldScale),
                       f(mCartHalfHeight / mWorldScale));
    // With half width 55 and radius 10 the wheel centres are 40 pixels to either side of the
    // plank's centre.
    const b2Vec2 left(f((mWheelRadius - mCartHalfWidth + 5) / mWorldScale), f(mCartHalfHeight / mWorldScale));
    mRightWheel = addWheel(mCartBody->GetPosition().x + right.x, mCartBody->GetPosition().y + right.y);
    mLeftWheel = addWheel(mCartBody->GetPosition().x + left.x, mCartBody->GetPosition().y + left.y);
    // One definition serves both wheels, with just the wheel and the plank's anchor changed. Its
    // motor speed stays 0, so the motors act as brakes until setMotorSpeed is called. Jointed
    // bodies do not collide with each other by default, which lets the wheels overlap the plank.
    b2RevoluteJointDef axle;
    axle.bodyA = mCartBody;
    axle.bodyB = mRightWheel;
    axle.localAnchorA = right;
    axle.localAnchorB.SetZero();
    axle.enableMotor = true;
    axle.maxMotorTorque = 200;
    mRightRevoluteJoint = static_cast<b2RevoluteJoint*>(mWorld->CreateJoint(&axle));
    axle.bodyB = mLeftWheel;
    axle.localAnchorA = left;
    mLeftRevoluteJoint = static_cast<b2RevoluteJoint*>(mWorld->CreateJoint(&axle));

    // The target's centre 15 pixels right of and 34 above the plank's.
    mTarget = addTarget(x + 15, y - 34, targetID);
    b2WeldJointDef weld;
    weld.bodyA = mCartBody;
    weld.bodyB = mTarget;
    // Both anchors name the same point, 34 pixels above the plank's centre and 15 left of the
    // target's. If they differed, the weld would drag the parts together in the first steps.
    weld.localAnchorA.Set(0, f(-34 / mWorldScale));
    weld.localAnchorB.Set(f(-15 / mWorldScale), 0);
    weld.referenceAngle = 0;
    mWorld->CreateJoint(&weld);
}

b2Body* PhysxCart::addWheel(double x, double y) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(f(x), f(y));
    b2CircleShape circle;
    circle.m_radius = f(mWheelDiameter * 0.5 / mWorldScale);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 5;
    fixture.friction = 0.5;
    fixture.restitution = 0.5;
    b2Body* wheel = mWorld->createBody(
        def, recordWithImage(Physx::OBJECT_ID_WHEEL, AssetFactory::ImgPhysicsWheel20, 0, *mPhysx));
    wheel->CreateFixture(&fixture);
    return wheel;
}

b2Body* PhysxCart::addTarget(double x, double y, int targetID) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(f(x / mWorldScale), f(y / mWorldScale));
    b2PolygonShape box;
    box.SetAsBox(f(TARGET_SIZE / 2 / mWorldScale), f(TARGET_SIZE / 2 / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 0.1f;
    fixture.friction = 1;
    fixture.restitution = 1;
    b2Body* target = mWorld->createBody(def, recordWithImage(targetID, AssetFactory::ImgTarget, 0, *mPhysx));
    target->CreateFixture(&fixture);
    return target;
}

// Turns the wheels about their own centres, which are also the axle anchors, so the joints are not
// pulled apart. The rate of spin is left alone.
void PhysxCart::resetWheelAngle() {
    mLeftWheel->SetTransform(mLeftWheel->GetPosition(), 0);
    mRightWheel->SetTransform(mRightWheel->GetPosition(), 0);
}

void PhysxCart::removeDefence() {
    if (!mDefenceSet)
        return;
    // The picture is reached through the body's record, so it must come off while the body exists.
    // The joint goes before the body because Box2D destroys a body's remaining joints with it, and
    // mDefenceJoint would then point at freed memory.
    mPhysx->removeChild(BodyUserData::of(*mDefence).image);
    mWorld->DestroyJoint(mDefenceJoint);
    mWorld->destroyBody(mDefence);
    mDefenceJoint = nullptr;
    // moveTo tests this pointer to know whether there is a block to carry along.
    mDefence = nullptr;
    mDefenceSet = false;
    mCurrentDefenceLevel = 0;
}

void PhysxCart::increaseDefence() {
    // At level 10 the block is kept as it is; level 11 would run past the ten pictures.
    if (mCurrentDefenceLevel < 10)
        setDefence(mCurrentDefenceLevel + 1);
}

void PhysxCart::setDefence(double level) {
    if (mDefenceSet)
        removeDefence();
    // Stored after removeDefence, which sets the level back to 0.
    mCurrentDefenceLevel = level;
    if (level == 0)
        return;
    mDefenceSet = true;
    // Its lower edge 1 pixel above the plank, 45 pixels to the front; it grows upwards with the level.
    const double anchorY = -5 * level - 7;
    // For level 3 the block's centre is 22 pixels above the plank's and its half height 15, so it
    // spans 7 to 37 pixels up, while the plank's top is at 6.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Uses the cart's present position and tilt, so the block starts where the weld will hold it,
    // even on a slope.
    def.position = onCart(-45, anchorY);
    def.angle = mCartBody->GetAngle();
    b2PolygonShape box;
    box.SetAsBox(f(6 / mWorldScale), f(5 * level / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 0.1f;
    fixture.friction = 1;
    fixture.restitution = 1;
    auto record = std::make_unique<BodyUserData>();
    record->objectID = Physx::OBJECT_ID_DEFENCE;
    record->image = std::make_shared<BitmapSprite>(defencePicture(level).newBitmap(), true, 0, true);
    mPhysx->addChild(record->image);
    // Out of sight until the frame moves it onto its body.
    record->image->setX(-100);
    record->image->setY(-100);
    mDefence = mWorld->createBody(def, std::move(record));
    mDefence->CreateFixture(&fixture);

    b2WeldJointDef weld;
    weld.bodyA = mCartBody;
    weld.bodyB = mDefence;
    weld.localAnchorA.Set(0, f(anchorY / mWorldScale));
    // The block's centre is 45 pixels left of the plank's, so this point coincides with the anchor
    // on the cart.
    weld.localAnchorB.Set(f(45 / mWorldScale), 0);
    weld.referenceAngle = 0;
    mDefenceJoint = static_cast<b2WeldJoint*>(mWorld->CreateJoint(&weld));
}

// Without slipping, 3 radians per second on a wheel of 10 pixels' radius moves the cart 30 pixels
// per second.
void PhysxCart::setMotorSpeed(double speed) {
    mRightRevoluteJoint->SetMotorSpeed(f(speed));
    mLeftRevoluteJoint->SetMotorSpeed(f(speed));
}

double PhysxCart::getXPosition() const {
    return mCartBody->GetPosition().x * mWorldScale;
}

void PhysxCart::setXPosition(double x) {
    moveTo(b2Vec2(f(x / mWorldScale), mCartBody->GetPosition().y), mCartBody->GetAngle());
}

double PhysxCart::getYPosition() const {
    return mCartBody->GetPosition().y * mWorldScale;
}

void PhysxCart::setYPosition(double y) {
    moveTo(b2Vec2(mCartBody->GetPosition().x, f(y / mWorldScale)), mCartBody->GetAngle());
}

double PhysxCart::getAngle() const {
    return mCartBody->GetAngle();
}

void PhysxCart::setAngle(double a) {
    moveTo(mCartBody->GetPosition(), f(a));
}

// For a level cart at (400, 600) pixels, the point (-45, -22) lies at (355, 578), returned as
// about (11.83, 19.27) metres.
b2Vec2 PhysxCart::onCart(double x, double y) const {
    return b2Mul(mCartBody->GetTransform(), b2Vec2(f(x / mWorldScale), f(y / mWorldScale)));
}

void PhysxCart::moveTo(const b2Vec2& position, float angle) {
    // Moving the plank alone would leave the joints to drag it back and tilt it, and the parts behind for a
    // step, where they could be hit.
    const b2Vec2 from = mCartBody->GetPosition();
    const float turn = angle - mCartBody->GetAngle();
    const b2Rot rotation(turn);
    for (b2Body* part : {mRightWheel, mLeftWheel, mTarget, mDefence}) {
        // mDefence is null while the cart has no block.
        if (!part)
            continue;
        // The part's offset from the old centre is turned and added to the new one. Moving a level
        // cart from x 400 to 500 takes its right wheel from 440 to 540.
        part->SetTransform(position + b2Mul(rotation, part->GetPosition() - from), part->GetAngle() + turn);
    }
    mCartBody->SetTransform(position, angle);
}
