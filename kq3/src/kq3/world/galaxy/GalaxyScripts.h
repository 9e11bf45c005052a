// The galaxy's cut-scenes: the ship arriving, the start of the game, a planet completed with the
// goblin escaping to the next planet or out through the stargate, the landing, and the shopkeeper.
// Each builder returns a script that the galaxy world runs; princeEscape acts at once.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <string>

namespace qorkit {
class QORObject;
class QORScript;
class QORWorld;
}
namespace qorkit::geom {
class QORVector2D;
}
namespace kqcore::world {
class CameraController;
}
namespace kq3::world::critters {
class Prince;
}

namespace kq3::world::galaxy {

class Planet;
class Ship;

class GalaxyScripts {
public:
    using Script = qorkit::Ref<qorkit::QORScript>;
    static constexpr const char* NARR_ASSETS = "kq3/assets/audio/narration/";
    static const std::string NARR_PRINCE_ESCAPED;
    static const std::string NARR_PRINCESS_ESCAPED;

    static Script startOfGame(Planet* planet, kqcore::world::CameraController* camera, Ship* ship);
    static Script shipArrivesOnScreen(Planet* planet, Ship& ship);
    static Script completedPlanet(Planet& planet, Ship& ship, kqcore::world::CameraController& camera,
                                  critters::Prince* prince);
    static Script completedPlanetAndGotoNext(Planet& planet, Planet& nextPlanet, Ship& ship,
                                             kqcore::world::CameraController& camera, critters::Prince& prince,
                                             qorkit::QORObject& distressSignal, bool isAdvancedPlayer = false);
    static Script completedPlanetAndLeaveGalaxy(Planet& planet, qorkit::QORObject& stargate, Ship& ship,
                                                kqcore::world::CameraController& camera, critters::Prince& prince,
                                                bool isAdvancedPlayer = false);
    static void princeEscape(critters::Prince& prince, qorkit::QORWorld& world, const qorkit::geom::QORVector2D& from,
                             const qorkit::geom::QORVector2D& to, bool laugh = false);
    static Script landShip(Ship& ship, Planet& planet, kqcore::world::CameraController& camera);
    static Script shopkeeper(qorkit::QORObject& shopkeeper);

private:
    static void _appendCompletedPlanet(qorkit::QORScript& script, Planet& planet, Ship& ship,
                                       kqcore::world::CameraController& camera);
};

}  // namespace kq3::world::galaxy
