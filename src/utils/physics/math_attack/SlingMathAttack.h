#pragma once

#include "utils/physics/GravityFreeSling.h"

class MathAttackAI;
class PhysxMathAttack;

// The Reze Vovidu sling: it gives the AI the base point, shows the next task as soon as the child takes the
// bird, and decides what a contact means: a bird destroys a target through its strip, and a target whose
// strip or core reaches the base loses the game.
class SlingMathAttack : public GravityFreeSling {
  public:
    SlingMathAttack(PhysicsWorld* world, Main* app, PhysxMathAttack* physx, IGameScreenHost* gameView,
                    MathAttackAI* ai);

    // With a bird: floor, the bird goes with a poof; box, a bounce with a sound; strip, the bird goes and the
    // target is hit. Without: a strip or core at the base, the base is hit. Anything else: nothing.
    void BeginContact(b2Contact* contact) override;

    PhysxMathAttack* mPhysxMathAttack;
    MathAttackAI* mAI;

  private:
    void birdTouched(const BodyUserData& bird, const BodyUserData& other);
    // Once per flying target: marked for the next frame, the hit noted at its picture, an explosion there.
    void targetHit(int n);
    // Once per flying, unmarked target: the game is lost, every flying target marked, the sling gone.
    void baseHit(int n);
    // The world's flags of target 1, 2 or 3, any other number counting as 3.
    bool& removeFlag(int n);
    bool launched(int n) const;
};
