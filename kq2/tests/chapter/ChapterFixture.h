// The chapter with the edition's worlds replaced by stand-ins that only record what they were made
// with, so its choices can be read without playing them.
#pragma once

#include "../EditionFixture.h"

#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/GameWorldBase.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2_test {

// A stand-in for a village or journey: an exploring world that keeps its world record.
class StandInPlace : public kqcore::world::ExploringWorld {
public:
    void init(const std::vector<qorkit::Dynamic>& args) {
        ExploringWorld::init(args.empty() ? qorkit::Ref<kqcore::session::Save>() : args[0].asRef<kqcore::session::Save>());
        record = args.size() > 1 ? args[1].asRef<kq2::world::WorldData>() : qorkit::Ref<kq2::world::WorldData>();
    }
    qorkit::Ref<kq2::world::WorldData> record;
};
class StandInVillage : public StandInPlace {};
class StandInJourney : public StandInPlace {};

// A stand-in for the intro or the world map.
class StandInScene : public kqcore::world::GameWorldBase {
public:
    void init(const std::vector<qorkit::Dynamic>& args) {
        GameWorldBase::init(args.empty() ? qorkit::Ref<kqcore::session::Save>() : args[0].asRef<kqcore::session::Save>());
    }
};
class StandInIntro : public StandInScene {};
class StandInMap : public StandInScene {};

inline void registerStandIns() {
    using qorkit::ClassRegistry;
    ClassRegistry::define<StandInVillage>(kq2::KQ2Chapter::VILLAGE_WORLD, kqcore::world::ExploringWorld::kClassName)
        .argsFactory();
    ClassRegistry::define<StandInJourney>(kq2::KQ2Chapter::JOURNEY_WORLD, kqcore::world::ExploringWorld::kClassName)
        .argsFactory();
    ClassRegistry::define<StandInIntro>(kq2::KQ2Chapter::INTRO_WORLD, kqcore::world::GameWorldBase::kClassName)
        .argsFactory();
    ClassRegistry::define<StandInMap>(kq2::KQ2Chapter::WORLD_MAP, kqcore::world::GameWorldBase::kClassName).argsFactory();
}

class ChapterTest : public EditionTest {
protected:
    void SetUp() override {
        registerStandIns();
        EditionTest::SetUp();
    }
    qorkit::Ref<kq2::world::WorldData> currentRecord() const {
        auto* place = dynamic_cast<StandInPlace*>(game->world.get());
        return place ? place->record : qorkit::Ref<kq2::world::WorldData>();
    }
    std::string currentRecordId() const {
        auto r = currentRecord();
        return r && r->id ? *r->id : std::string();
    }
};

}  // namespace kq2_test
