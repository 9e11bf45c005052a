#include "kqcore/objects/TreasureChest.h"

#include "kqcore/Audio.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QOREasing.h"

#include <cmath>

namespace kqcore::objects {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TreasureChest>(TreasureChest::kClassName,
                                                                   world::WorldObject::kClassName)
                          .factory());

void TreasureChest::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(GRAPHIC), std::string("core_cache")));
    set_activatable(true);
}

void TreasureChest::addToContents(const Ref<world::WorldObjectData>& type, bool scattered) {
    std::optional<Types>& list = scattered ? _contents : _staticContents;
    if (!list) list.emplace();
    list->push_back(type);
}

bool TreasureChest::get_open() const { return visual->get_currentAnimation() != std::optional<std::string>(ANIM_CLOSED); }

bool TreasureChest::set_open(bool open) {
    if (get_open() == open) return open;
    Audio::press();
    setScale(1);
    visual->play(open ? ANIM_OPENING : ANIM_CLOSED);
    auto* explorer = dynamic_cast<world::ExploringWorld*>(world);
    if (!explorer) return open;
    const double x = get_position().x, y = get_position().y;
    if (open && _contents) {
        const Types types = std::move(*_contents);
        _contents.reset();
        const double n = static_cast<double>(types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            world::WorldObject* o = explorer->spawnObject(types[i], x, y);
            o->busy = true;
            const double a = 2 * M_PI * static_cast<double>(i) / n;
            qorkit::QORAnimator::start(0.3, 0, qorkit::tween::QOREasing::quadraticEaseOut);
            o->move(std::cos(a) * SCATTER_DISTANCE, std::sin(a) * SCATTER_DISTANCE);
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

void TreasureChest::activate(monster::Monster* m) {
    WorldObject::activate(m);
    set_open(visual->get_currentAnimation() == std::optional<std::string>(ANIM_CLOSED));
}

void TreasureChest::update(double dt) {
    WorldObject::update(dt);
    if (!_contents || !world) return;
    const double s = 1 + 0.1 * (std::sin(2 * 2 * M_PI * world->timeAlive) + 1) / 2;
    setScale(s, s);
}

}  // namespace kqcore::objects
