// The room mission that introduces a planet's GPCs: a knowledge tree stands beside it; activated,
// it walks the monster to its spot, closes the HUD notification and lets the tree run its
// introduction, and completes when the tree has finished. Gives no treasure.
#pragma once

#include "kqcore/world/missions/Mission.h"

namespace kq3::world::objects {
class KnowledgeTree;
}

namespace kq3::world::missions {

class GPCIntroduction : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.GPCIntroduction";
    static constexpr const char* TYPE_NAME = "knowledge_tree";
    static constexpr int OBJECT_RADIUS_FROM_PLAYER = 220;
    static constexpr int ENCOUNTER = 0;

    qorkit::Ref<objects::KnowledgeTree> _tree;

    GPCIntroduction();
    ~GPCIntroduction() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void added() override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void monsterArrivedAtStartPosition(kqcore::monster::Monster* monster) override;
};

}  // namespace kq3::world::missions
