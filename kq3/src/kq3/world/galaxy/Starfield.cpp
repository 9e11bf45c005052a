/*
 * Scatters small squares over a rectangle at random and keeps them twinkling one at a time. update
 * adds up frame time and, once the twinkle rate is passed, sends one random child through a fade,
 * a jump and a pop-up. hyperdriveEffect sets the flag that makes update return early, then
 * stretches the stars.
 */
#include "kq3/world/galaxy/Starfield.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORGroup.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>
#include <numbers>

namespace kq3::world::galaxy {

using qorkit::QORAnimator;
using qorkit::QORObject;

namespace {
double random01() { return qorkit::Random::current().next(); }
}  // namespace

Starfield::Starfield() = default;
Starfield::~Starfield() = default;

void Starfield::init(double width, double height, int count, double twinkleRate) {
    QORObject::init();
    _width = width;
    _height = height;
    _twinkleRate = twinkleRate;
    for (int i = 0; i < count; ++i) {
        auto drawing = qorkit::make<qorkit::sys::flash::Draw>(STAR_COLOUR);
        drawing->rectangle(0, 0, 2, 2);
        auto star = qorkit::make<QORObject>(drawing);
        star->set_scrollRatio(0);
        randomiseStarPosition(*star);
        randomiseStarScale(*star);
        // An eighth of a turn stands the 2 by 2 square on its corner, which makes the diamond.
        star->set_rotation(std::numbers::pi / 4);
        add(star.get());
    }
}

void Starfield::update(double dt) {
    QORObject::update(dt);
    timeSinceLastTwinkle += dt;
    if (_hyperdrive || timeSinceLastTwinkle <= _twinkleRate) return;
    timeSinceLastTwinkle = 0;
    const int n = children->get_length();
    // A field without stars has nothing to twinkle.
    if (n == 0) return;
    // The product is cut down to an index: with 50 stars, 0.999 gives 49.95 and so 49. The min
    // keeps it inside the list.
    QORObject* star = children->get(std::min(n - 1, static_cast<int>(random01() * n)));
    QORAnimator::start(1);
    star->set_alpha(0);
    QORAnimator::addPhase(0.01);
    // The move has its own phase after the fade, so the jump happens while the star is invisible.
    randomiseStarPosition(*star);
    star->setScale(4, 4);
    QORAnimator::addPhase(0.3);
    const double s = 1 + 0.5 * random01();
    star->setScale(s, s);
    star->set_alpha(1);
    star->set_rotation(star->get_rotation() + 2 * std::numbers::pi);
    QORAnimator::end();
}

void Starfield::hyperdriveEffect() {
    _hyperdrive = true;
    const int n = children->get_length();
    // Upright stars give parallel streaks, since the stretch works along each star's own axes.
    for (int i = 0; i < n; ++i) children->get(i)->set_rotation(0);
    QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN);
    for (int i = 0; i < n; ++i)
        if (QORObject* star = children->get(i); star->get_alpha() == 1) star->setScale(0.1, 200);
    QORAnimator::end();
}

void Starfield::randomiseStarPosition(QORObject& star) {
    const double x = random01() * _width;
    star.setPosition(x, random01() * _height);
}

void Starfield::randomiseStarScale(QORObject& star) {
    const double s = 1 + 0.5 * random01();
    star.setScale(s, s);
}

}  // namespace kq3::world::galaxy
