/*
 * Stages a short scripted scene on activation: it looks up a fixed tricky word, places it in the
 * world and runs a script with it and the monster, whose end completes the mission.
 */
#include "kq2/world/missions/TrickyIntro.h"

#include "kq2/world/KQ2Scripts.h"
#include "kqcore/Content.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world::missions {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TrickyIntro>(TrickyIntro::kClassName,
                                                                 kqcore::world::missions::Mission::kClassName)
                          .factory());

void TrickyIntro::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    type = TYPE_NAME;
    givesTreasure = false;
}

void TrickyIntro::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    Ref<kqcore::trickys::TrickyData> record = kqcore::Content::get<kqcore::trickys::TrickyData>(TRICKY_ID);
    // With the record, the world or the monster absent the scene cannot play, so the mission
    // completes at once and does not stay active forever.
    if (!record || !world || !_monster) {
        completed();
        return;
    }
    Ref<kqcore::trickys::Tricky> tricky = qorkit::make<kqcore::trickys::Tricky>(record);
    tricky->setPosition(get_position().x + 150, get_position().y);
    tricky->setScale(0.6);
    world->add(tricky.get());
    // The callback holds a counted reference, so the mission stays alive until the script's end
    // has called completed.
    Ref<TrickyIntro> self(this);
    run(KQ2Scripts::firstTrickyIntroScript(*_monster, *tricky), [self] { self->completed(); });
}

}  // namespace kq2::world::missions
