// Island scenes between two minigames: thanks for the letters found and the prize given, the next
// prize offered, the new letter sound introduced, a new game's tube opened, the child sent off.
#include "kq1/world/IslandScripts.h"

#include "kq1/world/HideAndSeekBaseObject.h"
#include "kq1/world/IslandWorld.h"
#include "kq1/world/King.h"
#include "kq1/world/PrizeSelector.h"
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Effects.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/objects/Food.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/ui/GPCIntroView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/IFont.h"

#include <algorithm>
#include <memory>

namespace kq1::world {

using kqcore::monster::Monster;
using kqcore::world::CameraController;
using kqcore::world::ExploringWorld;
using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;

namespace {

std::string narr(const char* file) { return kqcore::Narr::getPath(std::string(IslandScripts::NARR_PATH) + file); }

// Null if there are no food ids, so callers must cope with having no item.
IslandScripts::Item randomFoodRecord() {
    const std::vector<std::string>& ids = kqcore::objects::Food::foodIDs();
    if (ids.empty()) return nullptr;
    // The draw is scaled to the list and cut to a whole number: with 5 ids, 0.5 gives 2.5 and so
    // index 2. The limit below keeps a result of 5 at index 4, inside the list.
    auto i = static_cast<std::size_t>(qorkit::Random::current().next() * static_cast<double>(ids.size()));
    return kqcore::Content::get(ids[std::min(i, ids.size() - 1)]);
}

// The camera closes in on the monster, the king beside it and the prize's spot together, at most to
// zoom 1.8: on the monster alone that zoom would leave the king out of the frame.
void frameHandOver(CameraController& camera, Monster& m, King& king) {
    // The area to show grows in three steps: the monster's bounds, then the king's, then the point
    // where a food prize appears.
    qorkit::geom::QORRect shown, kingBounds;
    m.getBoundsWorld(shown);
    king.getBoundsWorld(kingBounds);
    shown.union_(kingBounds);
    const auto& spot = IslandScripts::monsterResetPosition;
    // The same point at which givePrize spawns a food, (800, 520); if one is changed, the other
    // has to follow.
    shown.extend(spot.x, spot.y + 70);
    constexpr double margin = 60;
    const double w = shown.width + 2 * margin, h = shown.height + 2 * margin;
    // The tighter direction decides. In a view of 1600 by 900, an area of 900 by 400 becomes 1020
    // by 520 with its margins; the ratios are about 1.57 and 1.73, so the zoom is 1.57. Without an
    // inner camera it stays at 1.8.
    double zoom = 1.8;
    if (w > 0 && camera.camera) zoom = std::min(zoom, camera.camera->viewportWidth / w);
    if (h > 0 && camera.camera) zoom = std::min(zoom, camera.camera->viewportHeight / h);
    qorkit::geom::QORVector2D centre;
    camera.setPosition(shown.getCenter(centre), 1);
    // The zoom does not go below 1, even if the area is then too large for the view: in a view
    // 1600 wide, an area of 1720 with margins would need 0.93 and still gets 1.
    camera.setZoom(std::max(zoom, 1.0), 1);
}

// The chosen prize goes to the monster: a part is worn at once, a food appears before it.
void givePrize(const Ref<Monster>& m, const Ref<King>& king, const IslandScripts::Item& item) {
    // Framing comes first, so that the effects and the prize appear in the closer view. In a world
    // without such a camera the prize is given all the same.
    if (CameraController* camera = IslandScripts::cameraOf(*m)) frameHandOver(*camera, *m, *king);
    if (m->world) kqcore::Effects::starRing(*m->world, m->get_position().x, m->get_position().y - 40);
    m->visual->play("flip2");
    kqcore::Audio::cheer();
    // The item's type decides what happens: a monster part goes into the monster's data, a world
    // object is spawned. An item of neither type, or null, leaves just the ring, the flip and the
    // cheer.
    if (auto part = qorkit::cast<kqcore::monster::MonsterPartData>(item)) {
        if (m->monsterData) {
            m->monsterData->addPart(part);
            // The same data is set again after the part has been added, so the monster receives it
            // with the new part included.
            m->set_monsterData(m->monsterData);
        }
    } else if (auto record = qorkit::cast<kqcore::world::WorldObjectData>(item)) {
        // Objects can be spawned in an exploring world only. The result may be null, in which case
        // there is nothing to flash.
        if (auto* w = dynamic_cast<ExploringWorld*>(m->world)) {
            const auto& at = IslandScripts::monsterResetPosition;
            if (kqcore::world::WorldObject* spawned = w->spawnObject(record, at.x, at.y + 70))
                kqcore::Effects::magicFlashOnObject(*spawned, true);
        }
    }
}

}  // namespace

// The letters fly to the king first, he thanks the monster, and then the prize is shown and handed
// over. The bubble, the picture and the flight's target are prepared during this call; the
// returned steps only move and use them.
IslandScripts::Script IslandScripts::thanksForLetters(Monster& monster, King& king, const GPC& gpc, int index,
                                                      const Item& prize) {
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    const std::string thanks = narr("narr_thankyousaidtheking.mp3");
    auto bubble = qorkit::make<kqcore::phonics::BubbleView>(gpc, kqcore::phonics::BaseView::CONTENT_TEXT, 20);
    bubble->set_zIndex(9990);
    if (monster.world) monster.world->add(bubble.get());
    // The item is settled once, here, so that the picture shown and the prize given later are the
    // same. Without a prize it is a random food.
    const Item item = prize ? prize : randomFoodRecord();
    auto picture = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(qorkit::make<qorkit::sys::flash::Draw>(0x5EA6C8u)));
    static_cast<qorkit::sys::flash::Draw*>(picture->visual->asset.get())->circle(40, 40, 50);
    // A disc is drawn in any case; the item's picture is laid on it if there is an item and it has
    // an asset.
    if (item)
        if (Ref<qorkit::RefCounted> asset = item->getRepresentativeAsset())
            picture->addObject(qorkit::make<QORObject>(asset).get());
    picture->set_zIndex(10000);
    if (monster.world) monster.world->add(picture.get());
    picture->setPosition(800, 300);
    // Transparent until its own step fades it in, since the picture is in the world from now on.
    picture->set_alpha(0);
    // A letter sound the king has no slot for flies to his feet and fills none.
    const bool hasSlot = index >= 0 && static_cast<std::size_t>(index) < king.gpcViews.size();
    // Without a slot the target stays the king's own position. With one, the slot's offset is
    // added: a king at (1000, 400) with a slot at (-50, -120) gives (950, 280). It is worked out
    // now, so the king has to stay where he is until the bubble has flown.
    qorkit::geom::QORVector2D slot = king.get_position();
    if (hasSlot) {
        const auto& offset = king.gpcViews[static_cast<std::size_t>(index)]->get_position();
        slot.set(slot.x + offset.x, slot.y + offset.y);
    }
    const auto& reset = monsterResetPosition;
    auto script = qorkit::make<QORScript>();
    // Each turn of the loop puts the bubble back at the monster before it flies again, so several
    // letters seem to go from the monster to the king.
    script->runScript(bounceIn(monster).get())
        .wait(0.5)
        .label("loop")
        .targetObject(bubble)
        .position(reset.x, reset.y - 35)
        .playSound(std::string(SFX_COLLECT))
        .animate(0.5).position(slot.x, slot.y).wait()
        .repeat(3, std::string("loop"))
        .exec([k, bubble, gpc, index, hasSlot] {
            // The slot is filled after the last flight, when the letters have arrived, and then
            // says its sound. Without a slot the bubble just disappears; the return also keeps the
            // index from reaching past gpcViews.
            bubble->kill();
            if (!hasSlot) return;
            k->setGPC(static_cast<std::size_t>(index), gpc);
            k->gpcViews[static_cast<std::size_t>(index)]->say(true);
        })
        .wait(1)
        .exec([m] { m->visual->play("tada"); })
        .runScript(kingTalk(king, monster, thanks).get())
        .exec([m] { m->visual->play("heelclick"); })
        .wait(1)
        .targetObject(picture)
        .playSound(std::string(SFX_CHIMES))
        .animate(1).alpha(1).scaleBy(3, 3).end()
        .wait(2)
        .playSound(std::string(SFX_STAR))
        .animate(1).position(reset.x, reset.y - 35).rotateBy(6.28318530718).scale(0.5, 0.5).alpha(0).wait()
        .exec([m, k, item] { givePrize(m, k, item); })
        .wait(1)
        .exec([m] { m->visual->play("wiggle"); })
        .wait(2)
        .exec([m] {
            // Undoes the closer view set by frameHandOver: back to following the monster at zoom
            // 1.
            if (CameraController* camera = IslandScripts::cameraOf(*m)) {
                camera->setTarget(m.get(), 1);
                camera->setZoom(1, 1);
            }
        });
    return script;
}

IslandScripts::Script IslandScripts::choosePrize(Monster& monster, King& king, const Prizes& prizes,
                                                 const PrizeCallback& onPrize, bool prizeIntro) {
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    const std::string intro = narr(prizeIntro ? "narr_prizeintro.mp3" : "narr_iwillalsogiveyouanothergift");
    // A single remaining prize is no real choice, so the king has other words for it: an extra
    // line when the selector opens and a different reply afterwards.
    const bool onlyOne = prizes.size() == 1;
    const std::string reply = narr(onlyOne ? "narr_youchosemyfavouriteprizeofall"
                                           : "narr_goodchoicesaidthekingnowcanyouhelpmefindallthelettersthatsoundlike.mp3");
    const std::optional<std::string> extra =
        onlyOne ? std::optional<std::string>(narr("narr_ohlooktheresonlyoneprizeleft")) : std::nullopt;
    // Made now but added to the world in a later step, so it stays unseen while the king is
    // speaking. The steps share it through the captured Ref.
    auto selector = qorkit::make<PrizeSelector>(monster.monsterData, prizes);
    auto script = qorkit::make<QORScript>();
    script->exec([m] {
              m->set_facing(4);
              if (CameraController* camera = IslandScripts::cameraOf(*m)) {
                  camera->setTarget(m.get(), 1);
                  camera->setZoom(1, 1);
              }
          })
        .runScript(kingTalk(king, monster, intro).get());
    // With nothing left to offer there is no choice to wait for.
    if (prizes.empty()) {
        // The king still waves and answers, but no selector is shown and onPrize is not called.
        script->exec([k] { k->wave(); }).runScript(kingTalk(king, monster, reply).get());
        return script;
    }
    // The extra line starts together with the selector and is not waited for, so the child can
    // choose while it plays.
    script->exec([m, selector, extra, onPrize] {
            if (extra) qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(*extra));
            // The choice is reported through the selector's completion, once.
            selector->onComplete = [onPrize](const Item& prize) {
                if (onPrize) onPrize(prize);
            };
            // The wait below ends when the choice is complete or when the selector is in no world.
            // The second case also covers a monster without a world, where it is not added at all
            // and the scene would otherwise stand still.
            if (m->world) m->world->add(selector.get());
        })
        .waitUntil([selector](qorkit::QORGroup&) { return selector->complete || !selector->world; })
        .exec([k] { k->wave(); })
        .runScript(kingTalk(king, monster, reply).get());
    return script;
}

IslandScripts::Script IslandScripts::gpcIntro(Monster& monster, const GPC& gpc) {
    Ref<Monster> m(&monster);
    auto done = std::make_shared<bool>(false);
    auto script = qorkit::make<QORScript>();
    // The view is made when this step runs, so it gets the monster's data as it is after the prize
    // scene, not as it was when the script was built.
    script->exec([m, gpc, done] {
              auto view = qorkit::make<kqcore::ui::GPCIntroView>(gpc, m->monsterData);
              view->onComplete = [done] { *done = true; };
              // As with the ship view, a missing world has to set the flag itself, or the wait
              // below would have no end.
              if (m->world) m->world->add(view.get());
              else *done = true;
          })
        .waitUntil([done](qorkit::QORGroup&) { return *done; });
    return script;
}

IslandScripts::Script IslandScripts::newGame(Monster& monster, King& king, const Entrances& entrances,
                                             const std::string& game) {
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    const std::string id = std::string(kqcore::minigame::GameData::ID_PREFIX) + game;
    Ref<kqcore::world::TubeEntrance> entrance;
    // Tubes without a destination or a game are passed over. If several lead to the same game, the
    // last one in the list is taken.
    for (const auto& e : entrances)
        if (e->destination && e->destination->game && e->destination->game->id == id) entrance = e;
    auto script = qorkit::make<QORScript>();
    CameraController* camera = IslandScripts::cameraOf(monster);
    // An empty script comes back, so the caller can include it as usual and the rest of the scene
    // plays without the tube being shown.
    if (!entrance || !camera) {
        kqcore::Log::error("[ISLAND] No tube to " + id + " on this island");
        return script;
    }
    Ref<CameraController> c(camera);
    king.wave();
    // The king and the camera turn to the tube first; it is revealed one second later, when the
    // child is already looking there, and after another second the camera returns to the monster.
    script->exec([k, entrance, c] {
              k->lookAt(entrance->get_position(), "happy", 3);
              c->setTarget(entrance.get(), 1);
          })
        .wait(1)
        .exec([entrance] {
            // Alpha 1 makes the tube visible, and setOffered marks it as the game on offer.
            entrance->set_alpha(1);
            entrance->setOffered(true);
            kqcore::Effects::magicFlashOnObject(*entrance, true);
        })
        .wait(1)
        .exec([c, m] { c->setTarget(m.get(), 1); });
    return script;
}

IslandScripts::Script IslandScripts::goPlayAndFindTheLetters(Monster& monster, King& king, const GPC& gpc,
                                                             const Entrances& entrances,
                                                             const std::optional<std::string>& game) {
    // For "s" the count is 1, however many tubes the island has: the first game cannot be
    // announced as another one.
    const std::size_t count = gpc && gpc->grapheme == "s" ? 1 : entrances.size();
    bool buildOffered = false;
    // This tells whether the island has a tube to that game at all, not whether the tube is
    // already open.
    for (const auto& e : entrances)
        if (e->destination && e->destination->game && e->destination->game->id == "game_build") buildOffered = true;
    // With four tubes, one of them to game_build, "s" has count 1 and gets "whos_this", while "a"
    // has count 4 and gets "another_game". Without a new game the king just asks for the letters.
    const char* line = !game                            ? "narr_TryToFindTheLettersThatMakeTheSound"
                       : buildOffered && count >= 2 ? "narr_heres_another_game_to_play"
                                                    : "narr_whos_this_help_find";
    auto script = qorkit::make<QORScript>();
    script->wait(1).runScript(kingTalk(king, monster, narr(line), "happy", false, false).get());
    // The letter sound completes the king's sentence, which is why kingTalk is told not to close
    // his mouth. A null gpc or one without a sound leaves the sentence as it is.
    if (gpc)
        if (Ref<nme::media::Sound> sound = gpc->get_sound()) script->playSound(sound);
    script->wait(1);
    return script;
}

// The king comes before the monster in this parameter list, unlike in most other builders. The
// script does not wait for the toy: the scene can end while it is still out.
IslandScripts::Script IslandScripts::specialPrize(King& king, Monster& monster) {
    Ref<Monster> m(&monster);
    auto script = qorkit::make<QORScript>();
    script->runScript(kingTalk(king, monster, narr("narr_ohOneMoreThingMonster.mp3")).get())
        .exec([m] {
            if (!m->world) return;
            auto toy = qorkit::make<HideAndSeekBaseObject>();
            m->world->add(toy.get());
            // The tubes wait while the toy is out.
            qorkit::Weak<IslandWorld> island(dynamic_cast<IslandWorld*>(m->world));
            if (IslandWorld* w = island.get()) w->setTubesAccessible(false);
            toy->setPosition(monsterResetPosition.x, monsterResetPosition.y);
            // The counterpart of closing the tubes above: within this scene, the toy's completion
            // is what makes them accessible again.
            toy->onComplete = [island] {
                if (IslandWorld* w = island.get()) w->setTubesAccessible(true);
            };
            kqcore::Effects::magicFlashOnObject(*toy, true);
        });
    return script;
}

}  // namespace kq1::world
