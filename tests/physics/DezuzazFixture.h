#pragma once

// The program on the headless stage with Dezuzaz chosen, and the space field its game screen built.

#include "physics/TracingFixture.h"

#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"

#include <box2d/b2_circle_shape.h>

namespace physicstest {

using DezuzazTest = TracingWorldTest<PhysxDezuzaz, SlingDezuzaz, &AppSettings::enableDezuzazShot>;

} // namespace physicstest
