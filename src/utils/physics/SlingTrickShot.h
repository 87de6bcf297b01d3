#pragma once

#include "utils/physics/TracingSling.h"

// The tracing sling of the bars field, low in the middle, under gravity: the dots start at the bird. A bird
// that reaches a border fades out; one that meets a blocker bounces off it with a pong.
class SlingTrickShot : public TracingSling {
  public:
    static constexpr int OBJECT_ID_BIRD = 4;
    static constexpr int OBJECT_ID_BLOCKER = 6;
    static constexpr int OBJECT_ID_ROTATING_BLOCKER = 7;

    SlingTrickShot(TracingWorld& world, Main* app, GameView* gameView);

    // Where the hint goes while the first bird is held: beside the first layout's target. Where it stands
    // while a bird waits, unless it stands beside the bird.
    double mFirstTargetX = 0, mFirstTargetY = 0;
    bool mHintAngleSet = true;
    double mHintSetAngleX = 0, mHintSetAngleY = 0;

  protected:
    void birdTouched(const BodyUserData& bird, const BodyUserData& other) override;
    platform::Point hintWhileGrabbing() const override;
    platform::Point hintWhileLoading() const override;
};
