#include "utils/physics/BodyUserData.h"

#include <box2d/b2_body.h>

BodyUserData& BodyUserData::of(const b2Body& body) {
    // The library offers the user data of mutable bodies only; the record is not part of the body's state.
    return *reinterpret_cast<BodyUserData*>(const_cast<b2Body&>(body).GetUserData().pointer);
}
