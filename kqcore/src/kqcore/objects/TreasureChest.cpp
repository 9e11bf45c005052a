/*
 * Whether the chest is open is not stored but read from the animation its visual shows. Activation
 * toggles that state through set_open(), which plays the animation and, in an exploring world,
 * spawns the held types and empties the lists. The presence of the scattered list also drives the
 * pulse in update(), so emptying it ends the pulse.
 */
#include "kqcore/objects/TreasureChest.h"

#include "kqcore/Audio.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QOREasing.h"

#include <algorithm>
#include <cmath>

namespace kqcore::objects {

using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TreasureChest>(TreasureChest::kClassName,
                                                                   world::WorldObject::kClassName)
                          .factory());

void TreasureChest::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(GRAPHIC), std::string("core_cache")));
    set_activatable(true);
    detectionRadius = REACH;
}

void TreasureChest::addToContents(const Ref<world::WorldObjectData>& type, bool scattered) {
    std::optional<Types>& list = scattered ? _contents : _staticContents;
    if (!list) list.emplace();
    list->push_back(type);
}

bool TreasureChest::get_open() const { return visual->get_currentAnimation() != std::optional<std::string>(ANIM_CLOSED); }

bool TreasureChest::set_open(bool open) {
    // Asking for the state already shown does nothing, so the sound and animation do not repeat.
    if (get_open() == open) return open;
    Audio::press();
    // Undoes the pulse, which would otherwise leave the chest at whatever size the last update()
    // gave it.
    setScale(1);
    visual->play(open ? ANIM_OPENING : ANIM_CLOSED);
    auto* explorer = dynamic_cast<world::ExploringWorld*>(world);
    if (!explorer) return open;
    const double x = get_position().x, y = get_position().y;
    if (open && _contents) {
        const Types types = std::move(*_contents);
        // A moved-from vector still leaves the optional engaged, so it must be reset for update()
        // to stop pulsing.
        _contents.reset();
        const std::vector<QORVector2D> offsets = scatterOffsets(*explorer, types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            world::WorldObject* o = explorer->spawnObject(types[i], x, y);
            // Stays busy while it flies out; the end callback holds a Ref, so the object outlives
            // the tween.
            o->busy = true;
            qorkit::QORAnimator::start(0.3, 0, qorkit::tween::QOREasing::quadraticEaseOut);
            o->move(offsets[i].x, offsets[i].y);
            qorkit::QORAnimator::end([held = Ref<world::WorldObject>(o)] { held->busy = false; });
        }
    }
    if (_staticContents) {
        const Types types = std::move(*_staticContents);
        _staticContents.reset();
        for (const Ref<world::WorldObjectData>& t : types) explorer->spawnObject(t, x, y);
    }
    return open;
}

std::vector<QORVector2D> TreasureChest::scatterOffsets(const world::ExploringWorld& explorer, std::size_t n) const {
    const QORVector2D& at = get_position();
    const double step = 2 * M_PI / LANDING_DIRECTIONS;
    std::vector<QORVector2D> offsets(n);
    if (n == 0) return offsets;
    std::vector<int> open;
    // Tries ever smaller circles, 150, 75, 37.5 and so on down to about 1.17, and uses the first
    // with any open direction.
    for (double distance = SCATTER_DISTANCE; distance >= 1; distance /= 2) {
        auto offset = [distance](double a) { return QORVector2D(std::cos(a) * distance, std::sin(a) * distance); };
        auto lands = [&](const QORVector2D& by) {
            return explorer.isClearThrow(at, QORVector2D(at.x + by.x, at.y + by.y), LANDING_CLEARANCE);
        };
        open.clear();
        for (int k = 0; k < LANDING_DIRECTIONS; ++k)
            if (lands(offset(k * step))) open.push_back(k);
        if (open.empty()) continue;
        // Even shares of the open directions, taken clockwise from the right: with every direction
        // open, the angles 2π·i/n.
        const double share = static_cast<double>(open.size()) * step / static_cast<double>(n);
        // Steps through the open directions as if they were joined end to end. If directions 0 to
        // 29 and 60 to 89 are open and n is 4, the share is 45 degrees; object 2 lies 90 degrees
        // along, which is cell 30, direction 60, and so lands at 180 degrees.
        for (std::size_t i = 0; i < n; ++i) {
            const double along = share * static_cast<double>(i);
            // The min keeps rounding from reaching past the last open direction.
            const std::size_t cell = std::min(static_cast<std::size_t>(along / step), open.size() - 1);
            const double start = open[cell] * step;
            offsets[i] = offset(start + (along - static_cast<double>(cell) * step));
            // Between two tried directions the floor may end.
            if (!lands(offsets[i])) offsets[i] = offset(start);
        }
        return offsets;
    }
    return offsets;  // no open floor round the chest: all stay where it stands
}

void TreasureChest::activate(monster::Monster* m) {
    WorldObject::activate(m);
    set_open(visual->get_currentAnimation() == std::optional<std::string>(ANIM_CLOSED));
}

void TreasureChest::update(double dt) {
    WorldObject::update(dt);
    if (!_contents || !world) return;
    // Swings between 1 and 1.1, twice per unit of the world's timeAlive; chests in one world pulse
    // in step because they share that clock.
    const double s = 1 + 0.1 * (std::sin(2 * 2 * M_PI * world->timeAlive) + 1) / 2;
    setScale(s, s);
}

}  // namespace kqcore::objects
