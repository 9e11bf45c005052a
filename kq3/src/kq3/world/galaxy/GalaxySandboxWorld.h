// The free galaxy opened once the edition is finished: every planet on one large grid, discovered
// and flagged, any of them landable. The HUD's map button opens the planet picker; a planet picked
// becomes the current one with the distress signal on it, the camera shows it and, the first time,
// the child is reminded that the arrow at the screen edge points the way.
#pragma once

#include "kq3/world/galaxy/GalaxyWorld.h"

namespace kq3::world::galaxy {

class GalaxySandboxWorld : public GalaxyWorld {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.GalaxySandboxWorld";
    static constexpr double SPACING = 500;
    static constexpr double VARIANCE = 150;
    static constexpr const char* NARR_ASSETS = "kq3/assets/audio/narration/";
    static constexpr const char* NARR_SUMMIT_QUEST = "kq3/assets/audio/narration/narr_GameEndingSummitQuest.wav";
    static constexpr const char* NARR_FREE_TO_EXPLORE = "kq3/assets/audio/narration/narr_GameEndingFreeToExplore.wav";
    static constexpr const char* NARR_LAND_ON_ANY_PLANET = "kq3/assets/audio/narration/narr_GameEndingLandOnAnyPlanet.wav";
    static constexpr const char* NARR_TAP_NEW_BUTTON_GALAXY_MAP =
        "kq3/assets/audio/narration/narr_GameEndingTapNewButtonGalaxyMap.wav";
    static constexpr const char* NARR_DIRECTION_INDICATOR_PLANET =
        "kq3/assets/audio/narration/narr_GameEndingDirectionIndicatorPlanet.wav";
    static constexpr int PICKER_WIDTH = 600;
    static constexpr int PICKER_HEIGHT = 500;

    int _directionIndicatorReminderCount = 0;
    int _directionIndicatorRemindersNeeded = 1;
    PlanetList _planetsData;

    GalaxySandboxWorld();
    ~GalaxySandboxWorld() override;
    using GalaxyWorld::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save, const PlanetList* planets, const GPC& gpc) override;

    void playIntro();
    void mapButtonActivated();
    void planetSelectExit();
    void planetSelected(const qorkit::Ref<PlanetData>& data);
    void playPlanetReveal(const qorkit::Ref<Planet>& planet);
    bool hitTestPlanets(const qorkit::geom::QORVector2D& point) override;
    // The grid's columns for n planets (at least one, also for none).
    static int columnsFor(int n);
};

}  // namespace kq3::world::galaxy
