/*
 * Plays a single scripted bounce: activate() takes control of the monster, centres it above the
 * trampoline, flings it upwards in one full turn and finally calls onActivate. The busy flag
 * blocks a second activation and is not cleared here.
 */
#include "kq3/world/missions/Trampoline.h"

#include "kqcore/Audio.h"
#include "kqcore/monster/Monster.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

namespace kq3::world::missions {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Trampoline>(Trampoline::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory());

Trampoline::Trampoline() = default;
Trampoline::~Trampoline() = default;

void Trampoline::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"));
    set_autoZIndex(false);
}

void Trampoline::activate(kqcore::monster::Monster* monster) {
    if (busy || !monster) return;
    WorldObject::activate(monster);
    busy = true;
    monster->set_drone(true);
    monster->set_zIndex(65535);
    Ref<kqcore::monster::Monster> flyer(monster);
    const double x = get_position().x, y = get_position().y;
    // A sideways drift around zero: a random value of 0 gives -70, 0.5 gives 0.
    const double drift = -70 + 140 * qorkit::Random::current().next();
    Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
    s->targetObject(flyer).animate(0.3).easeInOut().position(x, y - 50).wait();
    s->playSound(kqcore::Audio::bounceSFX());
    s->targetObject(Ref<Trampoline>(this)).scale(1.2, 0.9).animate(0.2).easeInOut().scale(1, 1).end();
    s->exec([flyer] { flyer->set_facing(4); });
    s->targetObject(flyer).animate(0.7).easeLinear().moveBy(drift, -600).rotation(6.28318530718).wait();
    s->wait(1);
    // The callback holds both objects by reference, keeping them alive until the flight ends, and
    // onActivate may be left unset.
    run(s, [self = Ref<Trampoline>(this), flyer] {
        if (self->onActivate) self->onActivate(self.get(), flyer.get());
    });
}

}  // namespace kq3::world::missions
