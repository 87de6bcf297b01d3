#pragma once

#include <memory>

class b2Body;
namespace platform {
class DisplayObject;
}

// The record every body of a physics game carries: what kind of body it is, the picture that follows it
// (none for an invisible body) and the few values some kinds add. PhysicsWorld attaches it when the body
// is made and frees it with the body.
struct BodyUserData {
    // One of the game's OBJECT_ID_* values.
    int objectID = 0;
    // A child of the world sprite; the frame moves it onto the body.
    std::shared_ptr<platform::DisplayObject> image;
    // Birds: the bird's slot in the sling's list of flying birds.
    unsigned birdIndex = 0;
    // Planets of the space field: how far from the planet's centre its pull reaches, in metres.
    double dezuzazBorder = 0;
    // Bars of the bars field: the picture over the bar that marks an angle, and the angle it started at in
    // degrees.
    std::shared_ptr<platform::DisplayObject> imageBack;
    double oldAngle = 0;
    // Reze Vovidu's target strips and cores: which of the wave's three targets they belong to, 1 to 3.
    int targetNummber = 0;

    // The record of a body that PhysicsWorld made.
    static BodyUserData& of(const b2Body& body);
};
