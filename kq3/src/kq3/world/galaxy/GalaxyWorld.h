// One galaxy of the third edition: the planets of one group on a zig-zag path upwards, the ship at
// the current planet, the stargate above the last one, the shopkeeper and her star shop, an arrow at
// the screen edge pointing to the current planet, and the story moments the chapter asks for (the
// galaxy intro, the reminder, a planet completed with the path to the next, the galaxy left through
// the stargate). Tapping the current planet lands the ship on it and tells the chapter.
#pragma once

#include "kq3/world/galaxy/GalaxyWorldBase.h"
#include "qorkit/geom/QORRect.h"

#include <optional>
#include <vector>

namespace kqcore::phonics {
class GPCData;
}
namespace kq3::world::critters {
class Prince;
}

namespace kq3::world::galaxy {

class Planet;
class PlanetData;

class GalaxyWorld : public GalaxyWorldBase {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.GalaxyWorld";
    static constexpr const char* SHOP_KEEPER_ASSET_PATH = "kq3/assets/images/characters/shopkeeper.png";
    static constexpr const char* MUSIC = "kq3/assets/audio/music/galaxy.mp3";
    static constexpr int STAR_POOL_SIZE = 40;
    static constexpr double SHOPKEEPER_SCALE = 0.75;
    // Room between the shopkeeper and the HUD's pieces or the screen's edges.
    static constexpr double SHOPKEEPER_HUD_GAP = 10;
    using PlanetList = std::vector<qorkit::Ref<PlanetData>>;
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;

    bool isAdvancedPlayer = false;
    std::vector<qorkit::Ref<Planet>> _planets;
    std::optional<qorkit::geom::QORRect> _playAreaBounds;
    qorkit::Ref<critters::Prince> _prince;
    qorkit::geom::QORVector2D _worldInputPosition;
    qorkit::Ref<Planet> _currentPlanet;
    qorkit::Ref<StarPool> _stars;
    qorkit::Ref<qorkit::QORObject> _stargate;
    qorkit::Ref<qorkit::QORObject> _shopkeeper;
    qorkit::Ref<qorkit::QORObject> _planetIndicator;
    qorkit::Ref<qorkit::QORObject> _distressSignal;
    qorkit::Func<void(const qorkit::Ref<PlanetData>&)> onLandOnPlanet;
    qorkit::Func<void()> _onEnterStargate;
    qorkit::Func<void(const qorkit::Ref<PlanetData>&)> _onArriveAtPlanet;

    GalaxyWorld();
    ~GalaxyWorld() override;
    using GalaxyWorldBase::init;
    virtual void init(const qorkit::Ref<kqcore::session::Save>& save, const PlanetList* planets, const GPC& gpc);

    void ready() override;
    void added() override;
    void update(double dt) override;

    void createPlanets(const PlanetList& planets, const GPC& gpc);
    void customiseButtonActivated();
    bool hasGPC(const GPC& gpc) const;
    qorkit::Ref<PlanetData> getPlanetDataForGPC(const GPC& gpc) const;
    qorkit::Ref<Planet> getPlanetForGPC(const GPC& gpc) const;
    void playGalaxyIntro(bool firstArrival);
    void playRemindCurrentPlanet();
    void playCompletePlanetAndUnlockPlanetForGPC(const GPC& gpc, bool introduceShopkeeper,
                                                 qorkit::Func<void(const qorkit::Ref<PlanetData>&)> onArrive);
    void playCompletePlanetAndLeaveGalaxy(qorkit::Func<void()> onEnter);
    // Where the shopkeeper waits on the path from one planet to the next: midway, to the right of
    // it, unless the camera, centred on `from` as it is when she is to be tapped, would show her
    // under the HUD or cut by the screen's edge; then moved into view and down below the HUD's
    // pieces, tumbling as she may.
    qorkit::geom::QORVector2D shopkeeperPlaceBetween(const qorkit::geom::QORVector2D& from,
                                                     const qorkit::geom::QORVector2D& to);
    virtual bool hitTestPlanets(const qorkit::geom::QORVector2D& point);
    void handleCollisions();
    void updateLocationIndicator(qorkit::QORObject& indicator);
    void planetActivated(Planet& planet);
    void shopkeeperActivated();
    void landedOnPlanet(Planet& planet);

    static void createStarTrail(GalaxyWorld& world, const qorkit::geom::QORVector2D& from,
                                const qorkit::geom::QORVector2D& to, double spacing = 30, double inset = 0,
                                bool animated = false);
    static PlanetList getPlanetGroupForGPC(const PlanetList& planets, const GPC& gpc);

private:
    // True once the stargate has been entered: its callback fires once, not every frame it is touched.
    bool _enteredStargate = false;
};

}  // namespace kq3::world::galaxy
