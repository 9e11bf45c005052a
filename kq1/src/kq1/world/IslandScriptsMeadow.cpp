// The meadow's opening: the monster's ship dives in and crashes, the monster climbs out and finds
// that his book has lost its letters, then the camera turns to the king.
#include "kq1/world/IslandScripts.h"

#include "kq1/world/AnimationTestObject.h"
#include "kq1/world/King.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObject.h"
#include "nme/media/Sound.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>

namespace kq1::world {

using kqcore::monster::Monster;
using kqcore::world::CameraController;
using kqcore::world::WorldObject;
using qorkit::Ref;
using qorkit::display::QORClip;

namespace {

constexpr const char* kMeadowPath = "kq1/assets/audio/islands/meadow/";

// A prop of the crash scene showing one clip, placed in the monster's world.
Ref<WorldObject> prop(Monster& monster, const char* symbol, double x, double y) {
    Ref<WorldObject> object = qorkit::make<AnimationTestObject>(std::string(symbol));
    if (monster.world) monster.world->add(object.get());
    object->setPosition(x, y);
    return object;
}

QORClip* clipOf(const WorldObject& object) {
    return object.visual ? dynamic_cast<QORClip*>(object.visual->asset.get()) : nullptr;
}

}  // namespace

IslandScripts::Script IslandScripts::meadowStart(Monster& monster, King& king) {
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    const std::string narration =
        kqcore::Narr::getPath(std::string(kMeadowPath) + "narr_intro_yourlittlemonstercouldnotreadhisbook.mp3");
    // The book's actions keep their share of the narration, whatever its length; without the sound
    // they follow one another at once.
    Ref<nme::media::Sound> sound = qorkit::assets::QORAssets::getSound(narration);
    const double length = sound ? sound->get_length() * 0.001 : 0;
    // A wait of 0 would wait for the last sound: a share of no narration is a moment.
    auto share = [length](double f) { return std::max(f * length, 0.001); };
    const std::string path(kMeadowPath);

    monster.visual->set_enabled(false);
    Ref<WorldObject> crash = prop(monster, "kq1.world.meadow.ImgCrash", 648, 980);
    crash->setScale(0.7);
    QORClip* crashClip = clipOf(*crash);
    Ref<QORClip> cockpit(crashClip ? crashClip->getChildClip("kq1.world.meadow.ImgCockpit") : nullptr);
    QORClip* container = crashClip ? crashClip->getChildClip("kq1.world.meadow.MonsterContainerCrash") : nullptr;
    if (container)
        if (qorkit::display::QORClipLayer* seat = container->getLayer(0))
            seat->setContent(qorkit::make<kqcore::monster::MonsterVisual>(monster.monsterData, 6));
    Ref<WorldObject> explosion = prop(monster, "kq1.world.meadow.eplosion", 600, 400);
    explosion->visual->stop();
    Ref<WorldObject> background = prop(monster, "kq1.world.meadow.ImgBGCrash", 800, 100);
    background->visual->stop();
    background->setScale(0.6);

    Ref<CameraController> camera(IslandScripts::cameraOf(monster));
    auto withCamera = [camera](auto&& f) {
        return [camera, f] {
            if (camera) f(*camera);
        };
    };
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec(withCamera([](CameraController& c) { c.setPosition(qorkit::geom::QORVector2D(0, 300), 2); }))
        .wait(1)
        .playSound(path + "sfx_diveandcrash")
        .exec([k, background] {
            k->lookAt(qorkit::geom::QORVector2D(0, 600));
            if (QORClip* clip = clipOf(*background)) clip->play();
        })
        .wait(2)
        .exec([camera, crash] {
            if (camera) camera->setPosition(qorkit::geom::QORVector2D(800, 296), 1);
            crash->visual->play("crash");
        })
        .wait(0.6)
        .exec([camera, explosion] {
            if (camera) camera->shake(0.01, 1);
            explosion->visual->play("bang");
        })
        .playSound(path + "sfx_crash")
        .wait(1)
        .exec([cockpit] {
            if (cockpit) cockpit->play(std::string("landed"));
        })
        .wait(0.2)
        .playSound(path + "sfx_ship_lid")
        .wait(0.4)
        .playSound(narration)
        .wait(2)
        .exec([k, m, camera] {
            k->lookAt(m->get_position());
            m->visual->set_enabled(true);
            m->set_facing(4);
            m->visual->play("land");
            if (camera) {
                camera->setZoom(1.4, 1);
                camera->setTarget(m.get(), 1);
            }
        })
        .wait(share(0.05))
        .exec([m] { m->visual->play("bookappears"); })
        .wait(share(0.1))
        .exec([m] { m->visual->play("bookup"); })
        .wait(share(0.1))
        .exec([m] { m->visual->play("bookread"); })
        .wait(share(0.1))
        .exec([m] { m->visual->play("bookdown"); })
        .wait(share(0.2))
        .exec([m, k, camera] {
            m->set_facing(5);
            if (camera) {
                camera->setZoom(1, 1);
                camera->setTarget(k.get(), 1);
            }
        })
        .wait(share(0.05))
        .exec([m] { m->set_facing(3); })
        .wait(share(0.05))
        .exec([m] { m->set_facing(0); })
        .wait(share(0.2))
        .wait(0.5);
    return script;
}

}  // namespace kq1::world
