// The shared steps of the second edition's scripts.
#include "kq2/world/KQ2Scripts.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Game.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/ui/GPCIntroView.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"

#include <memory>

namespace kq2::world {

using kqcore::monster::Monster;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

std::string KQ2Scripts::narr(const std::string& name) { return std::string(NARR_FOLDER) + name; }

qorkit::Ref<kqcore::world::CameraController> KQ2Scripts::cameraOf(Monster& monster) {
    return dynamic_cast<kqcore::world::ExploringWorld&>(*monster.world).cameraController;
}

KQ2Scripts::Script KQ2Scripts::cutSceneStart(Monster& monster) {
    // The steps hold a Ref, so the monster lives at least as long as the script. The flag changes
    // when the step runs, not when the script is built.
    Ref<Monster> m(&monster);
    auto script = qorkit::make<QORScript>();
    script->exec([m] { m->set_drone(true); });
    return script;
}

KQ2Scripts::Script KQ2Scripts::cutSceneEnd(Monster& monster, bool playGood) {
    Ref<Monster> m(&monster);
    auto script = qorkit::make<QORScript>();
    script->exec([m, playGood] {
        m->set_drone(false);
        if (playGood) kqcore::Audio::good();
    });
    return script;
}

// Drops the monster onto a point and turns its drone flag off at the end, so a longer scene that
// still needs the flag after this must set it again.
KQ2Scripts::Script KQ2Scripts::bounceIn(Monster& monster, const QORVector2D* landing, const QORVector2D* start) {
    Ref<Monster> m(&monster);
    // Both ends are read now, so moving the monster before the script runs does not shift them. A
    // monster at (300, 600) drops from (300, 0); with a landing of (500, 700) it still starts at
    // (300, 0) and drifts sideways as it falls.
    const QORVector2D& at = monster.get_position();
    const double lx = landing ? landing->x : at.x, ly = landing ? landing->y : at.y;
    // The drop starts above the monster itself, not above a given landing point.
    const double sx = start ? start->x : at.x, sy = start ? start->y : at.y - 600;
    auto script = qorkit::make<QORScript>();
    script->exec([m] {
              faceDirectionAndStand(*m, 4);
              m->set_drone(true);
          })
        .targetObject(m)
        .position(sx, sy)
        .animate(1).easeIn().position(lx, ly).wait(1)
        .exec([m] { m->visual->play("bounce"); })
        .playSound(std::string(SFX_BOUNCE))
        .wait(1)
        .exec([m] { m->set_drone(false); });
    return script;
}

KQ2Scripts::Script KQ2Scripts::walkMonsterTo(Monster& monster, const QORVector2D& target) {
    Ref<Monster> m(&monster);
    // Copied as numbers because the target may be gone when the steps run: walkMonsterToVillager
    // passes a local variable.
    const double tx = target.x, ty = target.y;
    // Shared by the first two steps: the first writes the time at which the walk really begins,
    // the second measures from it. A time taken while building would count the steps that play
    // before the walk.
    auto startedAt = std::make_shared<double>(0);
    auto script = qorkit::make<QORScript>();
    script->exec([m, tx, ty, startedAt] {
              *startedAt = kqcore::Game::time();
              QORVector2D goal(tx, ty);
              m->walkTo(goal);
          })
        .waitUntil([m, startedAt](qorkit::QORGroup&) {
            // Ends on arrival or once the limit has passed: a walk begun at second 12 is given up
            // after second 20.
            return !m->get_chasingWaypoint() || kqcore::Game::time() - *startedAt > WALK_LIMIT;
        })
        .exec([m] {
            if (!m->get_chasingWaypoint()) return;
            // Still on its way after the limit: the monster stops where it is and the scene goes on.
            QORVector2D here(m->get_position().x, m->get_position().y);
            m->walkTo(here);
        });
    return script;
}

KQ2Scripts::Script KQ2Scripts::walkMonsterToVillager(Monster& monster, WorldObject& villager) {
    const QORVector2D& v = villager.get_position();
    // Stops 200 to the left of where the villager stands now, at the same height: a villager at
    // (900, 400) gives (700, 400).
    QORVector2D target(v.x - 200, v.y);
    return walkMonsterTo(monster, target);
}

void KQ2Scripts::faceDirectionAndStand(Monster& monster, int facing) {
    monster.set_facing(facing);
    if (monster.visual) monster.visual->play("standing");
}

KQ2Scripts::Script KQ2Scripts::winonaChirp(WorldObject& villager) {
    auto script = qorkit::make<QORScript>();
    script->targetObject(Ref<WorldObject>(&villager)).playAnim("chirp").playSound(narr("sfx/sfx_honk.mp3")).wait(0).wait(0.5);
    return script;
}

KQ2Scripts::Script KQ2Scripts::gpcIntro(const Ref<GPC>& gpc, Monster& monster) {
    Ref<Monster> m(&monster);
    // The view is made only when the first step runs, but the waiting condition is built now, so
    // both share this box. The monster fades out while the view is up and gets its alpha back once
    // the view is completed.
    auto view = std::make_shared<Ref<kqcore::ui::GPCIntroView>>();
    auto script = qorkit::make<QORScript>();
    script->exec([m, gpc, view] {
              faceDirectionAndStand(*m, 4);
              *view = qorkit::make<kqcore::ui::GPCIntroView>(gpc, m->monsterData);
              if (m->world) m->world->add(view->get());
          })
        .wait(1)
        .targetObject(m)
        .animate(1).alpha(0).end()
        .waitUntil([view](qorkit::QORGroup&) { return !*view || (*view)->completed; })
        .targetObject(m)
        .alpha(1);
    return script;
}

KQ2Scripts::Script KQ2Scripts::hideTubeIcons(const Tubes& tubes) {
    auto script = qorkit::make<QORScript>();
    // The list is captured by copy, so its Refs keep the tubes alive until the step runs.
    // showTubeIcons, in contrast, acts at once.
    script->exec([tubes] {
        for (const auto& t : tubes)
            if (t->icon) t->icon->set_alpha(0);
    });
    return script;
}

void KQ2Scripts::showTubeIcons(const Tubes& tubes) {
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        kqcore::world::TubeEntrance& tube = *tubes[i];
        // Only the first tube passes true, and a tube without a destination gets no flash; it
        // still draws attention and shows its icon.
        if (tube.destination) kqcore::Effects::magicFlashOnObject(tube, i == 0);
        tube.getAttention();
        if (tube.icon) tube.icon->set_alpha(1);
    }
}

KQ2Scripts::Script KQ2Scripts::addGPCToInventory(Monster&, const Ref<GPC>&) {
    auto script = qorkit::make<QORScript>();
    // The letter sound joins the child's collection through the save's GPC; nothing to show here.
    script->exec([] {});
    return script;
}

namespace {
void bounceBackIn(Monster& monster) {
    auto* world = dynamic_cast<kqcore::world::map::MapWorld*>(monster.world);
    // Does nothing when the monster is in no world or in one that is not a map.
    if (!world) return;
    auto script = KQ2Scripts::cutSceneStart(monster);
    // Without a landing point the monster drops back onto the spot where it stands now.
    script->runScript(KQ2Scripts::bounceIn(monster).get()).runScript(KQ2Scripts::cutSceneEnd(monster).get());
    world->playCutscene(script);
}
}  // namespace

void KQ2Scripts::failGPC(Monster& monster, WorldObject*) { bounceBackIn(monster); }
void KQ2Scripts::returnToGameAfterAbsence(Monster& monster, WorldObject*) { bounceBackIn(monster); }

void KQ2Scripts::setGatesOpen(WorldObject& gates, bool open) {
    if (gates.visual) gates.visual->play(open ? "open" : "closed");
    // Set even when the gates have no visual, so the way opens or closes all the same.
    gates.set_collidable(!open);
}

}  // namespace kq2::world
