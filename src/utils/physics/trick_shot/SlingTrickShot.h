#pragma once

#include "utils/physics/TracingSling.h"

class PhysxTrickShot;

// The tracing sling of the bars field, low in the middle, under gravity: the dots start at the bird. A bird
// that reaches a border fades out; one that meets a blocker or a bar bounces off it with a pong, and one
// that reaches the target explodes with it. The bars take touches while the answer's shots last.
class SlingTrickShot : public TracingSling {
  public:
    SlingTrickShot(Main* app, PhysxTrickShot* physxTrickShot, IGameScreenHost* gameView);

    PhysxTrickShot* mPhysxTrickShot;

  protected:
    void birdTouched(const BodyUserData& bird, const BodyUserData& other, bool birdFirst) override;
    // Beside the first layout's target while the first bird is held.
    platform::Point hintWhileGrabbing() const override;
    // Beside the waiting bird once the first layout's bar is set, else beside the bar.
    platform::Point hintWhileLoading() const override;
    void reloaded() override;
    void released() override;
    void shotsUsedUp() override;
};
