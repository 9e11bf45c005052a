// The map of the edition's eleven galaxies, shown after each hyperspeed journey: the galaxies
// reached so far are portals, the others unknown. One animation plays the leg the player's GPC is
// on: the prince flies to the next galaxy and vanishes with a laugh, that galaxy becomes a portal,
// the ship follows him and vanishes too; then the world completes.
#pragma once

#include "kqcore/world/GameWorldBase.h"

#include <vector>

namespace kq3::world::critters {
class Prince;
}

namespace kq3::world::galaxy {

class Ship;

class GalaxyMap : public kqcore::world::GameWorldBase {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.GalaxyMap";
    static constexpr const char* ASSET_PATH = "kq3/assets/images/world/galaxy/map/";
    static constexpr double DESIGN_HEIGHT = 768;
    // The first GPC of each leg: token k starts the leg from galaxy k to galaxy k + 1.
    static const std::vector<std::string>& legTokens();

    std::vector<double> galaxyProperties;
    qorkit::Ref<Ship> _ship;
    qorkit::Ref<critters::Prince> _prince;
    std::vector<qorkit::Ref<qorkit::QORObject>> _galaxies;
    qorkit::Ref<qorkit::RefCounted> _portalImg;
    qorkit::Ref<qorkit::RefCounted> _unknownImg;
    qorkit::Ref<qorkit::QORObject> _background;

    GalaxyMap();
    ~GalaxyMap() override;
    using GameWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    int galaxyCount() const { return static_cast<int>(galaxyProperties.size() / 3); }
    // The galaxy the save's leg starts from (0 when its GPC comes after every leg or is unknown).
    static int legFor(const kqcore::session::Save* save);
    void setCurrentGalaxyIndex(int index);
    void setDiscovered(int index, bool discovered);
    // Flies from galaxy `from` to the next and reveals galaxy `to`; a leg outside the map is taken
    // as its nearest one.
    void moveBetween(int from, int to);
};

}  // namespace kq3::world::galaxy
