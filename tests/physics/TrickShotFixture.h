#pragma once

// The program on the headless stage with Voviz Izez chosen, and the bars field its game screen built.

#include "physics/TracingFixture.h"

#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"

namespace physicstest {

class TrickShotTest : public TracingWorldTest<PhysxTrickShot, SlingTrickShot, &AppSettings::enableTrickShot> {
  protected:
    // The bar of slot 1..12 turned to so many degrees.
    void turn(int slot, double degrees) {
        b2Body* bar = field().mBarBody[static_cast<std::size_t>(slot - 1)];
        bar->SetTransform(bar->GetPosition(), static_cast<float>(degrees / 57.29577951308232));
    }
};

} // namespace physicstest
