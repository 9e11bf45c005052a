/*
 * Drifts a critter by a looping script that turns it and then swims a stroke, while each update
 * works out anew the depth it is drawn at. That depth starts from where the critter shows on the
 * screen and is lowered below every readable or tappable object it overlaps. The candidates are
 * cached as plain pointers together with the world's change count, and gathered again when the
 * world or the count differs.
 */
#include "kq3/world/critters/FloatingCritter.h"

#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/SignPost.h"
#include "kqcore/world/ExploringWorld.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kq3::world::critters {

using qorkit::QORAnimator;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<FloatingCritter>(FloatingCritter::kClassName,
                                                                     kqcore::world::WorldObject::kClassName)
                          .factory());

namespace {
double r() { return qorkit::Random::current().next(); }
}  // namespace

FloatingCritter::FloatingCritter() = default;
FloatingCritter::~FloatingCritter() = default;

void FloatingCritter::init(const qorkit::Ref<qorkit::RefCounted>& graphic) {
    // The length of one stroke, drawn once per critter: 50 to 100 for r() between 0 and 1.
    swimFactor = 50 + 50 * r();
    WorldObject::init(graphic);
}

void FloatingCritter::added() {
    WorldObject::added();
    visual->setAsset(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"));
    visual->play("idle");
    // One draw sets both speed and size: a ratio of 1.2 gives scale 0.6, a ratio of 2 gives scale
    // 1, so critters that shift more against the view also look larger.
    const double ratio = 1.2 + 0.8 * r();
    set_scrollRatio(ratio);
    setScale(ratio * 0.5, ratio * 0.5);
    visual->set_anchor(9);
    set_alpha(0.7);
    addAttribute(NO_DEPTH_SORT);  // its depth is the one where it shows, taken each step
    set_zIndex(depthWhereShown());
    // Drawn once and used for both waits, which gives each critter a steady rhythm of its own. A
    // wait is never shorter than 1, the length of the animations in turn and swim, so each
    // movement can end before the next begins.
    const double c = r();
    FloatingCritter* self = this;
    qorkit::Ref<qorkit::QORScript> drift = qorkit::make<qorkit::QORScript>();
    drift->label("loop").exec([self] { self->turn(); }).wait(c + 1).exec([self] { self->swim(); }).wait(c + 1).repeat(-1, "loop");
    run(drift);
}

void FloatingCritter::removed() {
    // The cached pointers hold nothing alive, so they are dropped as the critter leaves the world.
    _covers.clear();
    _coversWorld = nullptr;
    WorldObject::removed();
}

void FloatingCritter::update(double dt) {
    WorldObject::update(dt);
    set_zIndex(depthWhereShown());
}

int FloatingCritter::depthWhereShown() {
    qorkit::geom::QORRect shown;
    getBounds(shown);
    if (qorkit::QORCamera* camera = qorkit::QORCamera::get_main()) {
        const double ratio = get_scrollRatio();
        // Shifts the bounds by the parallax: with the critter at x 500, the camera at 300 and a
        // ratio of 1.5, it shows 200 * 0.5 = 100 further right. A ratio of 1 would shift nothing.
        shown.x += (get_position().x - camera->get_position().x) * (ratio - 1);
        shown.y += (get_position().y - camera->get_position().y) * (ratio - 1);
    }
    int depth = depthAt(shown.y + shown.height / 2);
    qorkit::geom::QORRect other;
    // Taking the minimum leaves the critter behind all the covers it overlaps, whatever their
    // order: from depth 40, covers at 30 and 35 give 29, and it stays 29.
    for (const Cover& c : covers())
        if (const std::optional<int> behind = c.depthNow(); behind && c.object->getBounds(other, true).intersects(shown))
            depth = std::min(depth, *behind - 1);
    return depth;
}

std::optional<int> FloatingCritter::Cover::depthNow() const {
    // The casts rely on covers() having set the kind from the object's real type. A sign without
    // its text or an object that can't be activated gives no depth, and so doesn't push the
    // critter back.
    switch (kind) {
        case BALLOON: return static_cast<const objects::Balloon&>(*object).envelopeDepth();
        case SIGN:
            if (!static_cast<const objects::SignPost&>(*object).showsText()) return std::nullopt;
            break;
        case TAPPABLE:
            if (!object->get_activatable()) return std::nullopt;
            break;
    }
    return object->get_worldZIndex();
}

const std::vector<FloatingCritter::Cover>& FloatingCritter::covers() {
    const auto* planet = dynamic_cast<const kqcore::world::ExploringWorld*>(world);
    // Outside an ExploringWorld both pointers are null and the list stays empty.
    if (planet == _coversWorld && (!planet || planet->worldObjectsChanges() == _coversChanges)) return _covers;
    _covers.clear();
    _coversWorld = planet;
    if (!planet) return _covers;
    _coversChanges = planet->worldObjectsChanges();
    for (const qorkit::Ref<qorkit::QORObject>& o : *planet->_worldObjects) {
        // Without this the critter could be placed behind its own last depth, sinking a little
        // further at each step.
        if (o.get() == this) continue;
        auto* w = static_cast<kqcore::world::WorldObject*>(o.get());
        if (dynamic_cast<objects::Balloon*>(w)) _covers.push_back({Cover::BALLOON, w});
        else if (dynamic_cast<objects::SignPost*>(w)) _covers.push_back({Cover::SIGN, w});
        else _covers.push_back({Cover::TAPPABLE, w});
    }
    return _covers;
}

void FloatingCritter::turn() {
    const qorkit::geom::QORVector2D& p = get_position();
    // Wanders by up to 0.628 radians (36 degrees) either way; a draw of 0.5 keeps the heading.
    double target = get_rotation() + (1.256637061436 * r() - 0.628318530718);
    if (qorkit::QORCamera* camera = qorkit::QORCamera::get_main()) {
        const qorkit::geom::QORVector2D& c = camera->get_position();
        // Rotation 0 points up, while atan2 measures from the x axis, hence the added quarter
        // turn. With the camera straight to the right atan2 gives 0, the target is 1.57, and swim
        // then moves by (swimFactor, 0).
        if (std::hypot(c.x - p.x, c.y - p.y) > 300) target = std::atan2(c.y - p.y, c.x - p.x) + 1.570796326795;
    }
    QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
    set_rotation(target);
    QORAnimator::end();
}

void FloatingCritter::swim() {
    const double theta = get_rotation();
    QORAnimator::start(1, std::nullopt, QORAnimator::EASE_OUT);
    // y grows downwards, so the cosine is negated: rotation 0 moves the critter straight up.
    move(std::sin(theta) * swimFactor, -std::cos(theta) * swimFactor);
    QORAnimator::end();
}

}  // namespace kq3::world::critters
