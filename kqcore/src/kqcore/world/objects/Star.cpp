#include "kqcore/world/objects/Star.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::objects {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Star>(Star::kClassName, WorldObject::kClassName).factory());

const Ref<WorldObjectData>& Star::objectData() {
    static const Ref<WorldObjectData> type = WorldObjectData::create(std::string("star"), std::nullopt, kClassName);
    return type;
}

void Star::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(Content::starImagePath), std::string("level_cache")));
    visual->set_anchor(9);
    addAttribute(AUTO_ACTIVATE | DETECTOR);
    detectionRadius = 100;
}

void Star::monsterEnteredRadius(monster::Monster* m) {
    WorldObject::monsterEnteredRadius(m);
    if (m->monsterData && m->monsterData->save) m->monsterData->save->set_stars(m->monsterData->save->stars + 1);
    busy = true;
    // The monster's magnet keeps this callback and runs it only while the monster lives: holding the
    // monster here too would keep it (and the world it was left in) alive for ever.
    m->collect(this, [self = Ref<Star>(this), m](qorkit::QORObject*) { self->collect(m); });
}

void Star::collect(monster::Monster*) {
    kill();
    Audio::good();
}

}  // namespace kqcore::world::objects
