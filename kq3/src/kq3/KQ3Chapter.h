// The third edition, "Summit Quest": loads the planet records and derives the edition's GPC order
// from them, and after each world decides which comes next (the intro, a galaxy, a planet, hyperspeed
// travel, the galaxy map, the end sequences, the sandbox galaxy). The save carries the journey: the
// current GPC, and the goal "travel_to_next" between finishing a planet and reaching the next one.
#pragma once

#include "kqcore/Chapter.h"
#include "qorkit/geom/QORVector2D.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kq3::world::galaxy {
class GalaxyWorld;
class PlanetData;
}  // namespace kq3::world::galaxy

namespace kq3 {

class KQ3Chapter : public kqcore::Chapter {
public:
    using PlanetRef = qorkit::Ref<world::galaxy::PlanetData>;
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;

    static constexpr const char* kClassName = "kq3.KQ3Chapter";
    static constexpr const char* CHAPTER_ID = "kq3";
    static constexpr const char* GOAL_TRAVEL_TO_NEXT = "travel_to_next";
    // The worlds the chapter makes by name.
    static constexpr const char* INTRO_WORLD = "kq3.world.galaxy.KQ3IntroWorld";
    static constexpr const char* GALAXY_WORLD = "kq3.world.galaxy.GalaxyWorld";
    static constexpr const char* SANDBOX_WORLD = "kq3.world.galaxy.GalaxySandboxWorld";
    static constexpr const char* PLANET_WORLD = "kq3.world.GameWorld";
    static constexpr const char* HYPERSPEED_BASE = "kq3.world.galaxy.HyperspeedWorldBase";
    static constexpr const char* HYPERSPEED_WORLD = "kq3.world.galaxy.HyperspeedWorld";
    static constexpr const char* STAGE_ONE_END_WORLD = "kq3.world.galaxy.StageOneEndWorld";
    static constexpr const char* STAGE_TWO_END_WORLD = "kq3.world.galaxy.StageTwoEndWorld";
    static constexpr const char* GALAXY_MAP = "kq3.world.galaxy.GalaxyMap";
    static constexpr const char* STAGE_ONE_GPC = "a2";
    // Map ids of the debug keys 1 and 0.
    static constexpr const char* DEBUG_MAP_1 = "i2-map";
    static constexpr const char* DEBUG_MAP_0 = "ay-map";

    std::optional<std::vector<PlanetRef>> _planets;
    std::optional<std::map<std::string, PlanetRef>> _planetsByMapId;
    PlanetRef _selectedPlanet;
    int _planetIdx = -1;
    // What was wrong with each data file left out at load, each naming its file: a planet whose map
    // was in one of them has nothing to land on, and the bundle is damaged.
    std::vector<std::string> _leftOutFiles;

    KQ3Chapter();
    ~KQ3Chapter() override;

    void load() override;
    void unload() override;
    void debugStart() override;
    void transitionToNextWorld() override;
    void resumeExistingGame(const qorkit::Ref<kqcore::session::Save>& save) override;
    void transitionToIntro() override;
    void onDebugKeyDown(int keyCode) override;
    void handleEvent(const std::string& name, const std::optional<std::string>& id, const qorkit::Dynamic& data) override;

    void tryHandleOnboardingEvent(const std::string& name, const std::optional<std::string>& id);
    void setToGPCAndSave(const qorkit::Ref<kqcore::session::Save>& save, const GPC& gpc);
    GPC getNextGPC(const GPC& gpc) const;
    void openPathToNextPlanet(world::galaxy::GalaxyWorld& galaxy, const GPC& gpc);
    void arrivedAtPlanet(const PlanetRef& planet);
    void transitionToHyperspeed();
    void transitionToEndSequence();
    void transitionToPlanet(const PlanetRef& planet);
    // The planet worlds' name for entering with a start position.
    void transitionToPlanet(const PlanetRef& planet, const std::optional<qorkit::geom::QORVector2D>& start) {
        transitionToPlanetWithStartPosition(planet, start);
    }
    void transitionToPlanetWithStartPosition(const PlanetRef& planet, const std::optional<qorkit::geom::QORVector2D>& start);
    world::galaxy::GalaxyWorld* transitionToGalaxyForGPC(const GPC& gpc);
    world::galaxy::GalaxyWorld* transitionToGalaxySandbox(const GPC& gpc);
    void landedOnPlanet(const PlanetRef& planet);
    // Enters the planet and puts the monster at the index-th world object of that class (by name).
    void transitionToPlanetAndObjectOfType(const PlanetRef& planet, const std::string& objectClass, double dx = 0,
                                           double dy = 0, int index = 0);
    void extractEducationalGoalInfo();
    static bool isAdvancedPlayer(const kqcore::session::Save* save);

private:
    std::vector<PlanetRef> planetGroupFor(const GPC& gpc) const;
    void galaxyMapDone();
    void stageTwoEndDone();
    // Back in the galaxy from a planet world that was left, not played to its end.
    void returnFromLeftPlanet();
};

}  // namespace kq3
