// A star in an exploring world: when the monster comes within 100 points it adds one star to the
// player's save, then is pulled into the monster and removed.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kqcore::world::objects {

class Star : public WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.world.objects.Star";

    // The type "star" made in code, which the content start-up adds to the data library.
    static const qorkit::Ref<WorldObjectData>& objectData();

    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
    void monsterEnteredRadius(monster::Monster* monster) override;
    void collect(monster::Monster* monster);
};

}  // namespace kqcore::world::objects
