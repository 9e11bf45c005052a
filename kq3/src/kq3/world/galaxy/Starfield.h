// The twinkling star background of the space worlds: small diamonds scattered over a rectangle that
// stays put on screen. Every few seconds one star fades out and pops up, larger and spinning, somewhere
// else. The hyperdrive effect stretches the stars into streaks and stops the twinkling.
#pragma once

#include "qorkit/QORObject.h"

namespace kq3::world::galaxy {

class Starfield : public qorkit::QORObject {
public:
    static constexpr unsigned STAR_COLOUR = 0x9D9DC4;

    double timeSinceLastTwinkle = 0;
    double _width = 0;
    double _height = 0;
    double _twinkleRate = 0;
    bool _hyperdrive = false;

    Starfield();
    ~Starfield() override;
    using QORObject::init;
    virtual void init(double width, double height, int count, double twinkleRate);

    void update(double dt) override;
    void hyperdriveEffect();
    void randomiseStarPosition(qorkit::QORObject& star);
    void randomiseStarScale(qorkit::QORObject& star);
};

}  // namespace kq3::world::galaxy
