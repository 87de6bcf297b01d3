#pragma once

#include "utils/physics/TracingSling.h"

class PhysxDezuzaz;

// The sling of the space field, low on the left: a bird that reaches a border fades out, one that touches a
// planet's core goes up in a poof, and one that touches the target explodes with it.
class SlingDezuzaz : public TracingSling {
  public:
    SlingDezuzaz(Main* app, PhysxDezuzaz* physxDezuzaz, IGameScreenHost* gameView);

    PhysxDezuzaz* mPhysxDezuzaz;

  protected:
    void birdTouched(const BodyUserData& bird, const BodyUserData& other, bool birdFirst) override;
    platform::Point hintWhileGrabbing() const override;
};
