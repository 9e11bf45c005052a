/*
 * Builds the map as one background object that carries the galaxies, the prince and the ship, then
 * at once plays a single leg of the journey on it. The save's GPC picks the leg through legFor,
 * and moveBetween marks the galaxies behind it as portals and runs the script. Everything is
 * placed in the background's own coordinates, so the scene stays together however wide the screen
 * is. The world reports completion when the script ends.
 */
#include "kq3/world/galaxy/GalaxyMap.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GalaxyMap>(GalaxyMap::kClassName, kqcore::world::GameWorldBase::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              return Ref<qorkit::RefCounted>(qorkit::make<GalaxyMap>(save));
                          }));

namespace {
// Each galaxy's (x, y) on the background and its portal's turn in degrees.
const double kGalaxyTable[] = {137, 176, 312,  527, 71,  0,    789, 143, 29,   902, 345, -280, 797, 598, -233, 568, 694,
                               -181, 301, 624, -154, 218, 394, -97, 403, 252, -14, 670, 315, -298, 497, 469, -169};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

// The order matters: legFor returns an index into this list as the number of the starting galaxy.
// Ten tokens go with the table's eleven galaxies, so the last leg runs from galaxy 9 to galaxy 10.
const std::vector<std::string>& GalaxyMap::legTokens() {
    static const std::vector<std::string> tokens = {"oy", "wh", "a_e", "i2", "ie2", "ou2", "tch", "nk", "o3", "or2"};
    return tokens;
}

GalaxyMap::GalaxyMap() = default;
GalaxyMap::~GalaxyMap() = default;

void GalaxyMap::init(const Ref<kqcore::session::Save>& save) {
    GameWorldBase::init(save);
    // Must come before galaxyCount is used below, which divides this list's size by three: 33
    // numbers make 11 galaxies.
    galaxyProperties.assign(std::begin(kGalaxyTable), std::end(kGalaxyTable));
    setViewportToFitScreen(DESIGN_HEIGHT);
    set_backgroundColor(0xFF000000u);
    _background = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(ASSET_PATH) + "background.png"));
    const double backgroundWidth = _background->visual ? _background->visual->get_width() : 0;
    if (_background->visual) _background->visual->setAnchor(0, 0);
    // Centres the picture across the screen. With a viewport 1024 wide and a picture 1200 wide, x
    // is -88 and both sides are cut equally.
    _background->setPosition((camera->viewportWidth - backgroundWidth) / 2, 0);
    add(_background.get());
    _portalImg = QORAssets::getGraphic(std::string(ASSET_PATH) + "portal.png");
    _unknownImg = QORAssets::getGraphic(std::string(ASSET_PATH) + "unknown.png");
    const int count = galaxyCount();
    for (int j = 0; j < count; ++j) {
        auto galaxy = qorkit::make<QORObject>();
        // An empty visual for now; setDiscovered fills it with the portal or the unknown picture
        // and skips a galaxy that has no visual.
        galaxy->add(qorkit::make<qorkit::display::QORVisual>().get());
        // Later galaxies are drawn smaller: with 11 of them, galaxy 0 has scale 1 and galaxy 10
        // about 0.55.
        const double c = 0.5 + 0.5 * (1 - static_cast<double>(j) / count);
        galaxy->setScale(c, c);
        galaxy->setPosition(galaxyProperties[static_cast<std::size_t>(j * 3)],
                            galaxyProperties[static_cast<std::size_t>(j * 3 + 1)]);
        _background->add(galaxy.get());
        _galaxies.push_back(galaxy);
    }
    _prince = qorkit::make<critters::Prince>();
    if (_prince->visual) _prince->visual->set_anchor(9);
    _prince->setScaleForSize(100, 100, false, true);
    _background->add(_prince.get());
    _ship = qorkit::make<Ship>();
    _background->add(_ship.get());
    const int from = legFor(save.get());
    moveBetween(from, from + 1);
}

// Finds the first token that stands at or after the save's GPC in the teaching order. If the GPC
// is at position 5 and the first two tokens are at 3 and 8, the result is 1. A null save gives 0.
int GalaxyMap::legFor(const kqcore::session::Save* save) {
    const auto& order = kqcore::Phonics::gpcs();
    auto current = save ? std::find(order.begin(), order.end(), save->currentGPC) : order.end();
    if (current == order.end()) return 0;
    const auto& tokens = legTokens();
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        auto leg = std::find(order.begin(), order.end(), kqcore::Phonics::getGPC(tokens[k]));
        if (leg != order.end() && leg >= current) return static_cast<int>(k);
    }
    return 0;
}

void GalaxyMap::setCurrentGalaxyIndex(int index) {
    // The index itself counts as reached, so 2 opens galaxies 0, 1 and 2, and -1 leaves them all
    // unknown.
    for (int j = 0; j < static_cast<int>(_galaxies.size()); ++j) setDiscovered(j, j <= index);
}

void GalaxyMap::setDiscovered(int index, bool discovered) {
    if (index < 0 || index >= static_cast<int>(_galaxies.size())) return;
    QORObject& galaxy = *_galaxies[static_cast<std::size_t>(index)];
    if (galaxy.visual) {
        galaxy.visual->setAsset(discovered ? _portalImg : _unknownImg);
        galaxy.visual->set_anchor(9);
    }
    // The table's turn is meant for the portal picture only; an unknown galaxy stands upright.
    galaxy.set_rotation(discovered ? radians(galaxyProperties[static_cast<std::size_t>(index * 3 + 2)]) : 0);
}

void GalaxyMap::moveBetween(int from, int to) {
    const int last = static_cast<int>(_galaxies.size()) - 1;
    // With fewer than two galaxies there is no leg to fly, and the clamp below would get an upper
    // bound under its lower one, which is undefined.
    if (last < 1) return;
    // Stops one short of the last galaxy so that from + 1 exists. With 11 galaxies, a call with 10
    // and 11 becomes 9 and 10.
    from = std::clamp(from, 0, last - 1);
    to = std::clamp(to, 0, last);
    setCurrentGalaxyIndex(from);
    const qorkit::geom::QORVector2D a = _galaxies[static_cast<std::size_t>(from)]->get_position();
    const qorkit::geom::QORVector2D b = _galaxies[static_cast<std::size_t>(from + 1)]->get_position();
    Ref<QORObject> revealed = _galaxies[static_cast<std::size_t>(to)];
    // Both scales are read before anything is shrunk, because the script needs them to grow the
    // galaxy and the ship back to their proper size.
    const double s = revealed->get_scale().x;
    const double s0 = _ship->get_scale().x;
    _prince->setPosition(a.x, a.y);
    _ship->setPosition(a.x, a.y);
    _ship->set_rotation(std::atan2(b.y - a.y, b.x - a.x));
    _ship->setScale(0, 0);
    GalaxyMap* self = this;  // the script runs on this world and ends with it
    auto script = qorkit::make<qorkit::QORScript>();
    // The galaxy shrinks to nothing before setDiscovered swaps its picture, so the change is not
    // seen, and it then bounces back at its old scale. The ship appears only after that and flies
    // the same path as the prince.
    script->targetObject(_prince)
        .animate(1)
        .easeInOut()
        .position(b.x, b.y)
        .wait()
        .animate(0.5)
        .scale(0, 0)
        .wait()
        .exec([] { critters::Prince::laugh(); })
        .animate(0.2)
        .targetObject(revealed)
        .scale(0, 0)
        .wait()
        .animate(0.5)
        .bounceOut()
        .exec([self, to] { self->setDiscovered(to, true); })
        .scale(s, s)
        .end()
        .targetObject(_ship)
        .animate(0.3)
        .scale(s0, s0)
        .wait()
        .animate(1)
        .easeInOut()
        .position(b.x, b.y)
        .wait()
        .animate(0.3)
        .easeOut()
        .scale(0, 0)
        .wait();
    run(script, [self] { self->completed(); });
}

}  // namespace kq3::world::galaxy
