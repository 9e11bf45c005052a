/*
 * Creates short visual effects in a world and the sounds that go with them: flashes and puffs on
 * an object, star showers, particle bursts, fireworks and entry or exit moves. Most effects make
 * new objects and hand the rest of their course to an animation or a script, so the calls return
 * before the effect is over. emitter() is the exception in that it reuses a shared pool of
 * particles, tied to one world. The random spread comes from the engine's current random source.
 */
#include "kqcore/Effects.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/CoreConsts.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>
#include <limits>
#include <vector>

namespace kqcore {

using qorkit::QORObject;
using qorkit::QORObjectAnim;
using qorkit::QORWorld;
using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

constexpr double kPi = 3.14159265358979323846;

double random() { return qorkit::Random::current().next(); }

Ref<qorkit::RefCounted> graphic(const std::string& id) { return QORAssets::getGraphic(id, std::string(CoreConsts::LEVEL_CACHE)); }

// The shared particles and the world they were made in.
struct ParticlePool {
    std::vector<Ref<QORObject>> particles;
    // Remembers which world the particles belong to without keeping that world alive.
    qorkit::Weak<QORWorld> world;
};
ParticlePool& pool() {
    static ParticlePool p;
    static const bool hooked = qorkit::ResetHooks::add([] { p = ParticlePool(); });
    (void)hooked;
    return p;
}

// Attaches a script that waits and then kills the effect. The caller gets the Ref back at once and
// may still hold it after the kill.
Ref<QORObject> killAfter(const Ref<QORObject>& effect, double seconds) {
    auto script = qorkit::QORScript::_new();
    script->wait(seconds).kill();
    effect->run(script);
    return effect;
}

}  // namespace

// Makes a new object on each call. With a target it is placed over the target, shifted by dx and
// dy, and 10 above it in z-order; without one the offsets are not used.
Ref<QORObject> Effects::createIfNeeded(QORWorld* world, const std::string& assetId, QORObject* target, double dx,
                                       double dy) {
    auto effect = qorkit::make<QORObject>(graphic(assetId));
    if (world && effect->world != world) world->add(effect.get());
    if (target) {
        qorkit::geom::QORVector2D at = target->transform->get_position();
        if (QORObject* parent = target->parent) {
            qorkit::geom::QORVector2D local = at;
            // The target's position is relative to its parent, so it is converted to world
            // coordinates. When the parent's visual shares its owner's transform, the anchor is
            // added first: a target at (5, 5) with an anchor of (20, 10) is converted from (25,
            // 15).
            if (parent->visual && parent->visual->shareOwnerTransform) {
                local.x += parent->transform->anchor->x;
                local.y += parent->transform->anchor->y;
            }
            parent->transform->localToWorld(local, at);
        }
        effect->setPosition(at.x + dx, at.y + dy);
        effect->set_zIndex(target->transform->zIndex + 10);
    }
    return effect;
}

Ref<QORObject> Effects::magicFlashOnObject(QORObject& target, bool playSound, double dx, double dy) {
    Ref<QORObject> effect = createIfNeeded(target.world, MAGIC_EFFECT, &target, dx, dy);
    if (effect->visual) effect->visual->play("");
    // Replaces the target-based z-index from createIfNeeded(), so the flash does not depend on the
    // target's depth.
    effect->set_zIndex(9999);
    if (playSound) Audio::magic();
    return killAfter(effect, 0.6);
}

Ref<QORObject> Effects::magicPuffOnObject(QORObject& target, bool, double dx, double dy) {
    Ref<QORObject> effect = createIfNeeded(target.world, MAGIC_PUFF, &target, dx, dy);
    if (effect->visual) effect->visual->play("flash");
    Audio::hit();
    return killAfter(effect, 1.0);
}

void Effects::starBurst(QORWorld& world, double x, double y) {
    for (int i = 0; i < 6; ++i) {
        auto s = qorkit::make<QORObject>(graphic(Content::starImagePath));
        s->setPosition(x, y);
        s->set_zIndex(9999);
        // Hidden while it is set up and added to the world, then shown.
        s->set_alpha(0);
        s->set_state(1);
        double scale = 0.5 + 0.7 * random();
        s->setScale(scale, scale);
        Audio::good();
        world.add(s.get());
        s->set_alpha(1);
        // With random() between 0 and 1, each star flies 20 to 150 units in any direction.
        double r = 20 + 130 * random(), a = 2 * kPi * random();
        QORObject* star = s.get();
        QORObjectAnim(s->animate(2))
            .easeOut()
            .position(x + r * std::sin(a), y + r * std::cos(a))
            .alpha(0)
            .end([star] { star->set_state(0); });
    }
}

void Effects::starRing(QORWorld& world, double x, double y) {
    for (int k = 0; k < 24; ++k) {
        auto s = qorkit::make<QORObject>(graphic(Content::starImagePath));
        s->setPosition(x, y);
        s->set_zIndex(9999);
        s->set_alpha(0);
        world.add(s.get());
        double a = 2 * kPi * random();
        // Star k starts k * 0.125 s late and runs 0.125 s fading in, 0.125 s moving out and 0.25 s
        // fading away. The last one, k = 23, starts at 2.875 s and ends at 3.375 s. The angles are
        // random, so the ring of radius 150 fills in no fixed order.
        QORObjectAnim(s->animate(0.125, k * 0.125))
            .easeInOut()
            .alpha(1)
            .then(0.125)
            .easeOut()
            .position(x + 150 * std::sin(a), y + 150 * std::cos(a))
            .then(0.25)
            .easeOut()
            .alpha(0)
            .end([] { Audio::good(); });
    }
}

// Sends up to count free particles from (x, y) towards a point offset by dx and dy, scattered by
// up to spread on each axis. When fewer are free, fewer are sent; particles still in flight are
// not taken over.
void Effects::emitter(QORWorld& world, double x, double y, double dx, double dy, int count, uint32_t colour,
                      double spread, double duration) {
    ParticlePool& p = pool();
    // The particles live in one world; a call for another world makes the pool anew there, so a
    // disposed first world never takes the effect with it.
    if (p.particles.empty() || p.world.get() != &world) {
        p.particles.clear();
        p.world = &world;
        for (int i = 0; i < PARTICLES; ++i) {
            auto dot = qorkit::make<qorkit::sys::flash::Draw>(colour);
            dot->circle(0, 0, 2 + 8 * random());
            auto particle = qorkit::make<QORObject>(dot);
            world.add(particle.get());
            p.particles.push_back(particle);
        }
    }
    // One draw for the whole call, so its particles end together. A duration of 2 gives a life
    // between 1.5 and 2.5 s.
    double life = duration - 0.5 + random();
    int sent = 0;
    for (const Ref<QORObject>& particle : p.particles) {
        if (sent >= count) break;
        // State 0 marks a particle as free; it is set to 1 on sending and back to 0 when its
        // animation ends.
        if (particle->state != 0) continue;
        ++sent;
        particle->set_state(1);
        particle->setPosition(x, y);
        if (particle->visual) particle->visual->setColorInt24(colour, 1);
        const qorkit::geom::QORVector2D& at = particle->transform->get_position();
        QORObject* dot = particle.get();
        QORObjectAnim(particle->animate(life))
            .position(at.x + dx + spread * (2 * random() - 1), at.y + dy + spread * (2 * random() - 1))
            .alpha(0)
            .end([dot] {
                // Returns the particle to the pool. The fade left its alpha at 0, so it is
                // restored for the next use, and the particle is parked at infinity so that it
                // does not show while it waits.
                dot->set_state(0);
                dot->set_alpha(1);
                dot->setPosition(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
            });
    }
}

void Effects::launchFireworks(QORWorld& world, double x, double y, int count, double angleRange, double scale,
                              double volume, int zIndex) {
    // Shared ownership, because the script goes on using the list and the counter after this
    // function has returned.
    auto fireworks = std::make_shared<std::vector<Ref<QORObject>>>();
    for (int n : {1, 2, 3, 1, 2, 3}) {
        auto f = qorkit::make<QORObject>(graphic(FIREWORK_PREFIX + std::to_string(n)));
        if (f->visual) f->visual->stop();
        f->setScale(scale, scale);
        f->set_zIndex(zIndex);
        fireworks->push_back(f);
    }
    auto counter = std::make_shared<std::size_t>(0);
    // Drawn once per call, so the launches of one show are evenly spaced, 0.1 to 0.3 s apart.
    double gap = 0.1 + 0.2 * random();
    QORWorld* target = &world;
    auto script = qorkit::QORScript::_new();
    script->label("loop")
        .exec([fireworks, counter, target, x, y, angleRange, volume] {
            // Six objects serve any number of launches: the seventh starts again with the first,
            // which by then has had six gaps to play.
            if (*counter >= fireworks->size()) *counter = 0;
            const Ref<QORObject>& f = (*fireworks)[*counter];
            // Each firework joins the world at its first launch; later rounds find it there
            // already.
            if (f->world != target) target->add(f.get());
            f->setPosition(x, y);
            if (f->visual) f->visual->play("launch");
            f->set_rotation(angleRange * random() - kPi / 2);
            // The cast cuts off the fraction, so 0.5 gives 2.5 and picks sound 2; the results are
            // 1, 2 or 3 for draws below 1.
            int sound = static_cast<int>(1 + 3 * random());
            qorkit::audio::QORAudio::play(
                QORAssets::getSound(FIREWORK_SOUND_PREFIX + std::to_string(sound) + ".wav", std::string(CoreConsts::LEVEL_CACHE)),
                volume);
            ++*counter;
        })
        .wait(gap)
        .repeat(count, std::string("loop"));
    world.run(script);
}

void Effects::riseFromPosition(QORObject& object, std::function<void()> onComplete) {
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    // Without a camera the height is 0, so the object fades where it stands and onComplete is
    // still handed to the animation.
    double height = camera ? camera->viewportHeight : 0;
    const qorkit::geom::QORVector2D& at = object.transform->get_position();
    QORObjectAnim(object.animate(0.5, 0.2 * random()))
        .easeIn()
        .position(at.x, at.y - 0.6 * height)
        .alpha(0)
        .end(std::move(onComplete));
}

void Effects::fallToPosition(QORObject& object, std::function<void()> onComplete) {
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    double height = camera ? camera->viewportHeight : 0;
    // Copied as numbers before the object is moved, because the landing point must be the position
    // it had on entry.
    const double x = object.transform->get_position().x, y = object.transform->get_position().y;
    // The object jumps up by one viewport height at once and stays there for its random delay of
    // up to 0.8 s, then drops back in 0.5 s.
    object.setPosition(x, y - height);
    QORObjectAnim(object.animate(0.5, 0.8 * random()))
        .bounceOut()
        .position(x, y)
        .end(std::move(onComplete));
}

Ref<qorkit::sys::flash::Draw> Effects::star(double outer, double inner, int points) {
    auto shape = qorkit::make<qorkit::sys::flash::Draw>(0xFFFF00u);
    shape->beginPath(outer, 0);
    // Guards the division below; with fewer than one point the shape has no lines.
    if (points >= 1) {
        double step = kPi / points;
        int n = std::max(1, 5 * points);
        auto vertex = [&](int k, double& vx, double& vy) {
            // Starts at 90 degrees on the inner radius and alternates: with 5 points the step is
            // 36 degrees, so vertex 1 lies at 126 degrees on the outer radius.
            double angle = kPi / 2 + k * step, r = k % 2 == 0 ? inner : outer;
            vx = r * std::cos(angle);
            vy = r * std::sin(angle);
        };
        double vx = 0, vy = 0;
        vertex(0, vx, vy);
        shape->beginPath(vx, vy);
        shape->lineTo(vx, vy);
        for (int k = 1; k < n; ++k) {
            vertex(k, vx, vy);
            shape->lineTo(vx, vy);
        }
    }
    shape->endPath();
    return shape;
}

}  // namespace kqcore
