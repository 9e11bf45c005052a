/*
 * Moves a star between parked, waiting and flying, with beingCollectedBy as the switch.
 * collectedBy starts the flight, update carries it on, and collect or despawn ends it by clearing
 * that reference and parking the star for its next use.
 */
#include "kq3/world/galaxy/SpaceStar.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace kq3::world::galaxy {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SpaceStar>("kq3.world.galaxy.SpaceStar", "qorkit.QORObject").factory());

SpaceStar::SpaceStar() = default;
SpaceStar::~SpaceStar() = default;

void SpaceStar::init() {
    QORObject::init(qorkit::assets::QORAssets::getGraphic(std::string(kqcore::Content::starImagePath), "level_cache"));
    setScale(SCALE, SCALE);
}

void SpaceStar::update(double dt) {
    QORObject::update(dt);
    if (!beingCollectedBy) return;
    // A collector that has left the world takes nothing with it.
    if (!beingCollectedBy->world) {
        // Goes straight to despawn, so the good sound isn't played.
        despawn();
        return;
    }
    _collectedTime += dt;
    const double t = std::clamp(_collectedTime / FLIGHT_TIME, 0.0, 1.0);
    const qorkit::geom::QORVector2D& at = get_position();
    const qorkit::geom::QORVector2D& to = beingCollectedBy->get_position();
    // Steps from the current place, not the starting one, so the gap closes ever faster in
    // proportion: with dt 0.1 and a still collector 90 away, 60, 20 and then 0 remain.
    const double x = at.x + (to.x - at.x) * t, y = at.y + (to.y - at.y) * t;
    setPosition(x, y);
    if (t >= 1 || std::hypot(to.x - x, to.y - y) < collectRange) collect();
}

void SpaceStar::collectedBy(const qorkit::Ref<qorkit::QORObject>& collector) {
    _collectedTime = 0;
    beingCollectedBy = collector;
}

void SpaceStar::collect() {
    kqcore::Audio::good();
    despawn();
}

void SpaceStar::despawn() {
    beingCollectedBy.reset();
    setPosition(DESPAWN_POSITION, DESPAWN_POSITION);
    setScale(SCALE, SCALE);
    set_alpha(1);
}

bool SpaceStar::get_isSpawned() const {
    const double x = get_position().x;
    return world && x != DESPAWN_POSITION && std::isfinite(x);
}

}  // namespace kq3::world::galaxy
