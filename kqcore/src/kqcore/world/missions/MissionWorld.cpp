/*
 * Answers the reports of missions with camera moves, game events and rewards. An activation
 * centres the camera on the mission, and a completion returns it to the monster and, if the
 * mission gives treasure, drops a chest at the location the mission names. spawnTreasure() fills
 * the chest first, then has treasurePointClearOfMonster() shift the point if the chest would hide
 * the monster. Events need both a game and a mission type, while the camera moves happen without
 * them.
 */
#include "kqcore/world/missions/MissionWorld.h"

#include "kqcore/Game.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/objects/Food.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/missions/Mission.h"
#include "kqcore/world/missions/Trickys.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/objects/Star.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>

namespace kqcore::world::missions {

using qorkit::Ref;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<MissionWorld>("kqcore.world.missions.MissionWorld", map::MapWorld::kClassName));

void MissionWorld::init(const Ref<session::Save>& save) {
    MapWorld::init(save);
    ui->addStarCounter();
}

void MissionWorld::ready() {
    MapWorld::ready();
    playMusic(MUSIC);
}

void MissionWorld::update(double dt) {
    MapWorld::update(dt);
    // The count is copied from the save on every update, so code that changes the stars needn't
    // tell the counter.
    if (_save) ui->setStarCount(_save->stars);
}

void MissionWorld::missionActivated(Mission* mission) {
    cameraController->setPosition(mission->get_position(), 1);
    if (_kqGame && mission->type) _kqGame->handleEvent("activity_started", mission->type, qorkit::Dynamic(), 2);
}

void MissionWorld::missionCompleted(Mission* mission) {
    // Done, the mission no longer starts when the monster comes back: activating it again would play
    // it over (a second beast after its last round, the intro again, another treasure).
    mission->set_detector(false);
    if (_kqGame && mission->type) _kqGame->handleEvent("activity_completed", mission->type, qorkit::Dynamic(), 2);
    cameraController->setTarget(get_monster(), 0.5);
    cameraController->setZoom(1, 0.5);
    if (_addTrickiesToInventory) {
        auto* trickyMission = dynamic_cast<Trickys*>(mission);
        monster::Monster* m = get_monster();
        if (trickyMission && trickyMission->trickyData && m && m->monsterData && m->monsterData->save)
            m->monsterData->save->addToInventory(trickyMission->trickyData->word, false);
    }
    // Mission::completed() reports here before it calls onComplete, so the chest has already been
    // dropped when that callback runs.
    if (mission->givesTreasure) spawnTreasure(*mission->getTreasureDropLocation(), mission->bonusTreasure);
}

// Rewards come on top of the random contents, and those that aren't WorldObjectData are left out.
// The returned pointer carries no ownership, so the caller may use it only while something else
// holds the chest.
kqcore::objects::TreasureChest* MissionWorld::spawnTreasure(const qorkit::geom::QORVector2D& point,
                                                    const std::optional<std::vector<Ref<kqcore::data::BaseData>>>& rewards) {
    Ref<kqcore::objects::TreasureChest> chest = qorkit::make<kqcore::objects::TreasureChest>();
    const double r = qorkit::Random::current().next();
    const bool big = r < 0.1;
    const int total = big ? 15 : 6;
    const int s = static_cast<int>(total * 0.5);
    // With draws from 0 up to but not including 1, a normal chest of 6 starts from s = 3 and gets
    // 3 or 4 stars. A big one of 15 starts from s = 7 and gets 7 to 13. Food fills the rest, so at
    // least two pieces are always in it.
    const int stars = static_cast<int>(s + qorkit::Random::current().next() * ((total - 1) - s));
    for (int i = 0; i < stars; ++i) chest->addToContents(world::objects::Star::objectData());
    for (int i = stars; i < total; ++i)
        chest->addToContents(big ? kqcore::objects::Food::getRandomTreatData() : kqcore::objects::Food::getRandomFruitData());
    if (rewards)
        for (const Ref<kqcore::data::BaseData>& reward : *rewards)
            if (auto type = qorkit::cast<WorldObjectData>(reward)) chest->addToContents(type, false);
    const QORVector2D at = treasurePointClearOfMonster(*chest, point);
    dropObject(chest.get(), at.x, at.y, true, [this] { cameraController->shake(0.02, 0.3); });
    return chest.get();
}

QORVector2D MissionWorld::treasurePointClearOfMonster(kqcore::objects::TreasureChest& chest, const QORVector2D& point) {
    monster::Monster* m = get_monster();
    // Bounds can be compared only within one world, so a monster that is elsewhere leaves the
    // point unchanged.
    if (!m || m->world != this) return point;
    QORRect her, box;
    m->getBoundsWorld(her, true);
    chest.getBoundsLocal(box);  // the chest's picture round its foot, at its unscaled size
    // The chest's box is relative to its foot and is moved to the point before the overlap test.
    // Edges that merely touch don't count as covering.
    const bool covers = her.x < point.x + box.x + box.width && point.x + box.x < her.x + her.width &&
                        her.y < point.y + box.y + box.height && point.y + box.y < her.y + her.height;
    if (!covers) return point;
    const QORVector2D& feet = m->get_position();
    // These are positions for the chest's foot, so the box offsets are taken out to leave the gap
    // between the pictures. With her from x = 100 to 180 and a box from -30 to 30, right is 226
    // and left is 54, putting the chest's near edge at 196 or 84.
    const double right = her.x + her.width + TREASURE_GAP - box.x, left = her.x - TREASURE_GAP - (box.x + box.width);
    const bool rightFirst = point.x >= feet.x;
    // Level with her feet first, then a row further back at a time (drawn behind her, depth following
    // y), where the floor narrows towards a wall; last straight behind her, above her head.
    for (int row = 0; row < TREASURE_ROWS; ++row)
        for (const double x : {rightFirst ? right : left, rightFirst ? left : right})
            if (const QORVector2D at(x, feet.y - row * TREASURE_ROW_DEPTH); isClearThrow(feet, at, box.width / 2)) return at;
    // The y is chosen so that the bottom edge of the chest's picture ends one gap above the top of
    // hers.
    if (const QORVector2D behind(feet.x, her.y - TREASURE_GAP - (box.y + box.height)); isClearThrow(feet, behind, box.width / 2))
        return behind;
    // Hemmed in: where it was asked for, but behind her in depth, so that she is drawn in front.
    return QORVector2D(point.x, std::min(point.y, feet.y - 1));
}

void MissionWorld::transitionToAdventure(const Ref<minigame::GameInstanceProperties>& instance) {
    if (_kqGame) _kqGame->transitionToAdventure(instance, _save, true);
}

}  // namespace kqcore::world::missions
