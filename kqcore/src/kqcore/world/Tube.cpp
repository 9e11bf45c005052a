/*
 * Animates the tube by setting positions inside animator blocks, which turns them into tweens; a
 * position set before the block opens applies at once. fallToAndSuckUp chains the two moves
 * through fallTo's completion callback.
 */
#include "kqcore/world/Tube.h"

#include "kqcore/Audio.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

namespace kqcore::world {

using qorkit::QORAnimator;
using qorkit::Ref;

void Tube::init(const Ref<qorkit::RefCounted>&) {
    QORObject::init(qorkit::assets::QORAssets::getGraphic(std::string(GRAPHIC)));
    if (!visual) addVisual(Ref<qorkit::RefCounted>());
    visual->set_anchor(6);
    set_zIndex(3000);
}

// Starts one viewport height above the goal: for y 400 and a height of 768, at -368. Without a
// world it returns before storing onComplete, which is then not called.
void Tube::fallTo(double x, double y, qorkit::Func<void()> onComplete) {
    if (!world) return;
    Audio::fall();
    setPosition(x, y - world->camera->viewportHeight);
    QORAnimator::start(0.3, 0);
    setPosition(x, y);
    QORAnimator::end(std::move(onComplete));
}

void Tube::suckUp(qorkit::QORObject* target, qorkit::Func<void()> onComplete) {
    if (!world) return;
    const double x0 = target->get_position().x, y0 = target->get_position().y;
    const qorkit::geom::QORVector2D& p = get_position();
    const double dx = x0 - p.x, dy = y0 - p.y;
    // An object more than 20 units off first slides to the tube in 0.3 seconds; at 20 or less it
    // rises straight away.
    if (dx * dx + dy * dy > 20.0 * 20.0) {
        QORAnimator::start(0.3, 0);
        target->setPosition(p.x, p.y);
        QORAnimator::addPhase(0.5);
    } else {
        QORAnimator::start(0.5, 0);
    }
    target->setPosition(x0, y0 - world->camera->viewportHeight);
    QORAnimator::end(std::move(onComplete));
}

void Tube::fallToAndSuckUp(qorkit::QORObject* target, double offset, qorkit::Func<void()> onComplete) {
    // The callback owns both objects, so neither can be destroyed during the fall.
    Ref<qorkit::QORObject> held(target);
    fallTo(target->get_position().x, target->get_position().y + offset,
           [self = Ref<Tube>(this), held, done = std::move(onComplete)]() mutable { self->suckUp(held.get(), std::move(done)); });
}

}  // namespace kqcore::world
