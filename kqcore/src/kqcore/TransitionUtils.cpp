/*
 * Covers a world with a named overlay that opens or closes as an iris or a fade, and reports on it
 * afterwards. transition builds the overlay, adds it to the world and starts the animation, whose
 * end sets the overlay's state from 1 to 2 and calls the caller back. The queries keep no record
 * of their own: they look for the overlay by name among the world's objects.
 */
#include "kqcore/TransitionUtils.h"

#include "qorkit/QORCamera.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>
#include <cmath>

namespace kqcore {

using qorkit::QORObject;
using qorkit::QORObjectAnim;
using qorkit::Ref;
using qorkit::sys::flash::Draw;

namespace {
constexpr uint32_t kBlack = 0xff000000;
constexpr int kTopmost = 2147483647;
constexpr double kIrisRadius = 2;
constexpr double kDuration = 1;
}  // namespace

// Iris and fade run by themselves and return an empty function. For another type nothing is
// animated here, and the caller gets the completion to call when its own effect ends.
std::function<void()> TransitionUtils::transition(int type, int direction, qorkit::QORWorld& world, double x,
                                                  double y, OnComplete onComplete, Ref<QORObject> overlay) {
    if (!overlay) overlay = qorkit::make<QORObject>();
    // setAsset and the animations dereference the visual, so an overlay that comes without one is
    // given one here.
    if (!overlay->visual) overlay->addVisual(Ref<qorkit::RefCounted>());
    qorkit::QORCamera& camera = *world.camera;
    qorkit::geom::QORVector2D centre(x, y);
    camera.worldToViewport(centre, centre);
    double width = camera.viewportWidth, height = camera.viewportHeight;
    if (type == IRIS) {
        overlay->visual->setAsset(createIris(width, height, centre.x, centre.y, kIrisRadius));
    } else if (type == FADE) {
        auto cover = qorkit::make<Draw>(kBlack);
        cover->rectangle(0, 0, width, height);
        overlay->visual->setAsset(cover);
    }
    overlay->name = OVERLAY_NAME;
    overlay->add(qorkit::make<qorkit::ui::QORUIEventListener>());
    world.add(overlay.get());
    overlay->set_state(1);
    // A plain pointer, so the callback does not own the overlay, which must still exist when it
    // runs.
    QORObject* target = overlay.get();
    std::function<void()> completion = [target, onComplete] {
        target->set_state(2);
        if (onComplete) onComplete(target);
    };
    if (type == IRIS) {
        animateIris(*overlay, direction == 0, completion, centre.x, centre.y, kIrisRadius, kDuration);
        return nullptr;
    }
    if (type == FADE) {
        animateFade(*overlay, direction == 0, completion, kDuration);
        return nullptr;
    }
    return completion;
}

Ref<Draw> TransitionUtils::createIris(double width, double height, double x, double y, double r) {
    auto iris = qorkit::make<Draw>(kBlack);
    // The handle length with which four cubic curves approximate a circle, 4(√2 − 1)/3 times the
    // radius; for r = 2 it is about 1.105.
    const double k = r * 1.65685424949 / 3;
    iris->beginPath(0, 0);
    iris->lineTo(width, 0).lineTo(width, height).lineTo(0, height).lineTo(0, 0);
    iris->moveTo(x, y - r);
    iris->curveTo(x + k, y - r, x + r, y - k, x + r, y);
    iris->curveTo(x + r, y + k, x + k, y + r, x, y + r);
    iris->curveTo(x - k, y + r, x - r, y + k, x - r, y);
    iris->curveTo(x - r, y - k, x - k, y - r, x, y - r);
    iris->endPath();
    return iris;
}

void TransitionUtils::animateIris(QORObject& overlay, bool reveal, std::function<void()> onComplete, double x,
                                  double y, double radius, double duration) {
    qorkit::display::QORVisual& visual = *overlay.visual;
    double w = visual.get_width(), h = visual.get_height();
    // The anchor is the iris centre as a fraction of the size, so scaling leaves the centre in
    // place. A zero size gives 0 instead of a division by zero.
    double ax = w > 0 ? x / w : 0, ay = h > 0 ? y / h : 0;
    visual.setAnchor(ax, ay);
    overlay.setPosition(x, y);
    overlay.set_scrollRatio(0);
    overlay.set_zIndex(kTopmost);
    overlay.set_alpha(1);
    // Distances to the farther edges, so the scaled circle reaches the farthest corner. For 800 by
    // 600 centred at 400, 300 they are 400 and 300, the diagonal is 500, and a radius of 2 gives a
    // scale of 250.
    double hx = w * std::max(ax, 1 - ax), hy = h * std::max(ay, 1 - ay);
    double m = std::sqrt(hx * hx + hy * hy) / radius;
    double target = m;
    if (!reveal) {
        // Closing starts at the full scale and shrinks to 1; revealing grows from the scale the
        // overlay already has.
        overlay.setScale(m, m);
        target = 1;
    }
    QORObjectAnim(overlay.animate(duration, 0)).easeLinear().scale(target, target).end(std::move(onComplete));
}

void TransitionUtils::animateFade(QORObject& overlay, bool reveal, std::function<void()> onComplete, double duration) {
    overlay.visual->setAnchor(0, 0);
    overlay.set_scrollRatio(0);
    overlay.set_zIndex(kTopmost);
    overlay.set_alpha(1);
    // A reveal starts opaque and fades to 0; a cover starts transparent and fades to 1.
    overlay.set_alpha(reveal ? 1 : 0);
    QORObjectAnim(overlay.animate(duration)).alpha(reveal ? 0 : 1).end(std::move(onComplete));
}

QORObject* TransitionUtils::getTransitionObj(const qorkit::QORWorld* world) {
    if (!world) return nullptr;
    QORObject* found = nullptr;
    world->objects->each([&found](QORObject* o) {
        // `each` goes on after a match, so the test on `found` keeps the first overlay.
        if (!found && o->name == OVERLAY_NAME) found = o;
    });
    return found;
}

// Stays true after the animation has ended, for as long as the overlay is in the world.
bool TransitionUtils::isTransitioning(const qorkit::QORWorld* world) { return getTransitionObj(world) != nullptr; }

// False also when there is no overlay, so false alone does not mean that a transition is running.
bool TransitionUtils::getTransitionIsComplete(const qorkit::QORWorld* world) {
    QORObject* overlay = getTransitionObj(world);
    return overlay && overlay->state == 2;
}

}  // namespace kqcore
