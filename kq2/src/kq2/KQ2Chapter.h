// The second edition, "Lantern Lane": loads its world records and art, keeps the order of play
// (journeys and villages, each with its goals) and, each time a world ends, enters the next one:
// the intro leads to the first journey, every village or journey to the world map, the map into
// the world that owns the save's goal, a minigame back to its village. It keeps the save's goal and
// letter sound up to date and maps the first worlds' events to onboarding events.
#pragma once

#include "kqcore/Chapter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORWorld;
}

namespace kq2 {

namespace world {
class Goal;
class VillageWorld;
class WorldData;
}  // namespace world

class KQ2Chapter : public kqcore::Chapter {
public:
    static constexpr const char* kClassName = "kq2.KQ2Chapter";
    static constexpr const char* CHAPTER_ID = "kq2";
    static constexpr const char* RECORD_TYPE = "kq2_worlds";
    // The edition's worlds, made by name.
    static constexpr const char* INTRO_WORLD = "kq2.world.KQ2IntroWorld";
    static constexpr const char* WORLD_MAP = "kq2.world.WorldMap";
    static constexpr const char* VILLAGE_WORLD = "kq2.world.VillageWorld";
    static constexpr const char* JOURNEY_WORLD = "kq2.world.JourneyWorld";

    using GoalRef = qorkit::Ref<world::Goal>;
    using WorldRef = qorkit::Ref<world::WorldData>;

    std::vector<WorldRef> _worlds;
    std::vector<GoalRef> _goalSequence;
    std::map<std::string, GoalRef> _goalsById;
    WorldRef _world;
    int _curWorldIdx = -1;

    KQ2Chapter();
    ~KQ2Chapter() override;

    void load() override;
    void unload() override;
    void debugStart() override;
    void transitionToNextWorld() override;
    void resumeExistingGame(const qorkit::Ref<kqcore::session::Save>& save) override;
    void transitionToIntro() override;
    void handleEvent(const std::string& name, const std::optional<std::string>& value,
                     const qorkit::Dynamic& props) override;

    void tryHandleOnboardingEvent(const std::string& name, const std::optional<std::string>& value);
    qorkit::QORWorld* transitionToWorld(const WorldRef& world, const qorkit::Ref<kqcore::session::Save>& save);
    world::VillageWorld* transitionToVillage(const WorldRef& world, const qorkit::Ref<kqcore::session::Save>& save);
    qorkit::QORWorld* transitionToJourney(const WorldRef& world, const qorkit::Ref<kqcore::session::Save>& save);
    void transitionToWorldMap(const qorkit::Ref<kqcore::session::Save>& save);
    void registerVillageCallbacks(world::VillageWorld* village);
    void updateSave(const std::optional<std::string>& goalId, const qorkit::Ref<kqcore::phonics::GPCData>& gpc);

    // What in the loaded records breaks the order of play, one line each (none for sound data): no
    // worlds, a first world that is no journey, a world without goals, a goal id used twice, minigames
    // on a journey. Load logs each as an error; play steps around them.
    std::vector<std::string> dataProblems() const;
    // The goal of that id, or null.
    GoalRef goalForId(const std::optional<std::string>& id) const;
    // The first goal of the world, or null for a world without goals.
    static GoalRef firstGoalOf(const WorldRef& world);
    // The world key ("v1", "j3") a goal id names, or nothing.
    static std::optional<std::string> worldKeyOf(const std::string& goalId);

private:
    int _indexOfWorld(const WorldRef& world) const;
    bool _currentWorldIs(const char* className) const;
    qorkit::QORWorld* _enterWorld(const char* worldClass, const std::vector<qorkit::Dynamic>& args);
    void _logOnboarding(const std::string& event);
};

}  // namespace kq2
