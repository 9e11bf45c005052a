/*
 * Sets up a journey's map, exit framing and shopkeeper from the save and the world record, then
 * adjusts what the base mission world does on missions, treasure and activation. The save's goal
 * at init decides whether a shopkeeper appears and where; touching that same object later leads to
 * the shop.
 */
#include "kq2/world/JourneyWorld.h"

#include "kq2/world/ExitFraming.h"
#include "kq2/world/KQ2Scripts.h"
#include "kq2/world/WorldData.h"
#include "kqcore/Game.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/Trickys.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world {

using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<JourneyWorld>(JourneyWorld::kClassName,
                                                                  "kqcore.world.missions.MissionWorld")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              // Missing arguments become empty values, so a short argument list is
                              // not read past its end.
                              auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : qorkit::Dynamic(); };
                              return Ref<qorkit::RefCounted>(qorkit::make<JourneyWorld>(
                                  arg(0).asRef<kqcore::session::Save>(), arg(1).asRef<WorldData>()));
                          }));

JourneyWorld::JourneyWorld() = default;
JourneyWorld::~JourneyWorld() = default;

// Only eg_j0 gets no shopkeeper. An unknown or missing goal, or no save at all, falls through to
// (-200, -180).
std::optional<QORVector2D> JourneyWorld::shopkeeperOffsetForGoal(const std::optional<std::string>& goalId) {
    const std::string goal = goalId.value_or("");
    if (goal == "eg_j0") return std::nullopt;
    if (goal == "eg_j1") return QORVector2D(-200, -260);
    if (goal == "eg_j2") return QORVector2D(-200, -320);
    if (goal == "eg_j5") return QORVector2D(-200, -140);
    return QORVector2D(-200, -180);
}

void JourneyWorld::init(const Ref<kqcore::session::Save>& save, const Ref<WorldData>& world) {
    MissionWorld::init(save);
    setViewportToFitScreen();
    _addTrickiesToInventory = true;
    useQORCollision = true;
    ui->addNotification(nullptr, true);
    add(qorkit::make<ExitFraming>(this).get());
    if (world) setData(world->map, "kq2/assets/images/world/" + world->theme + "/sheet.json", std::nullopt);
    if (std::optional<QORVector2D> offset = shopkeeperOffsetForGoal(save ? save->currentGoal : std::nullopt))
        createShopkeeper(offset->x, offset->y);
}

void JourneyWorld::createShopkeeper(double dx, double dy) {
    if (_shopKeeper) return;
    _shopKeeper = qorkit::make<kqcore::world::WorldObject>(
        qorkit::assets::QORAssets::getGraphic(std::string(SHOPKEEPER), std::string("level_cache")));
    add(_shopKeeper.get());
    _shopKeeper->set_activatable(true);
    // The position is set before the move because the offset counts from the monster: with eg_j1
    // and the monster at (1000, 800), the shopkeeper ends at (800, 540).
    if (kqcore::monster::Monster* m = get_monster()) _shopKeeper->setPosition(m->get_position().x, m->get_position().y);
    _shopKeeper->move(dx, dy);
}

void JourneyWorld::playFirstArrivalInGame() {
    kqcore::monster::Monster* m = get_monster();
    if (!m) return;
    playCutscene(KQ2Scripts::introJourney(*m, m->get_position()));
}

void JourneyWorld::missionActivated(kqcore::world::missions::Mission* mission) {
    // Cleared before the base call, so that the base handler already sees a mission without
    // treasure.
    if (dynamic_cast<kqcore::world::missions::Trickys*>(mission)) mission->givesTreasure = false;
    MissionWorld::missionActivated(mission);
}

kqcore::objects::TreasureChest* JourneyWorld::spawnTreasure(
    const QORVector2D& point, const std::optional<std::vector<Ref<kqcore::data::BaseData>>>& rewards) {
    kqcore::objects::TreasureChest* chest = MissionWorld::spawnTreasure(point, rewards);
    // Without a target the camera stops following, and ExitFraming eases its zoom back to 1 and
    // leaves the target offset alone. An empty reward list still counts as rewards here; only an
    // absent one keeps the target.
    if (rewards && cameraController) cameraController->set_target(nullptr);
    return chest;
}

void JourneyWorld::activatedObject(kqcore::monster::Monster* monster, kqcore::world::WorldObject* object) {
    MissionWorld::activatedObject(monster, object);
    // The null test matters where no shopkeeper was made: a null object would otherwise equal the
    // null _shopKeeper and open the shop.
    if (object && object == _shopKeeper.get() && _kqGame) _kqGame->segueToShop(_save);
}

}  // namespace kq2::world
