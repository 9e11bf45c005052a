#include "kq1/world/KQ1IntroWorld.h"

#include "kqcore/Narr.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/IAnimatable.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq1::world {

// Made by name with the save as the one argument.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KQ1IntroWorld>(KQ1IntroWorld::kClassName,
                                                                     kqcore::world::IntroWorldBase::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.empty() ? qorkit::Ref<kqcore::session::Save>()
                                                    : a[0].asRef<kqcore::session::Save>();
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<KQ1IntroWorld>(save));
                          }));

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

KQ1IntroWorld::KQ1IntroWorld() = default;
KQ1IntroWorld::~KQ1IntroWorld() = default;

void KQ1IntroWorld::init(const Ref<kqcore::session::Save>& save) {
    IntroWorldBase::init(save);
    std::vector<Ref<QORObject>> list;
    for (const char* symbol : {"kq1.world.objects.planet1", "kq1.world.objects.planet2", "kq1.world.objects.planet3",
                               "kq1.world.objects.planet4"})
        list.push_back(qorkit::make<QORObject>(QORAssets::getGraphic(std::string(symbol))));
    createPlanets(list);
    createShip();
    storm = qorkit::make<QORObject>(QORAssets::getGraphic(std::string("kq1.world.objects.storm")));
    add(storm.get());
    const double stormWidth = storm->visual ? storm->visual->get_width() : 0;
    if (storm->visual) storm->visual->stop();
    storm->setPosition(camera->viewportWidth + stormWidth / 2, camera->viewportHeight / 2);
}

void KQ1IntroWorld::added() {
    GameWorldBase::added();
    playKQ1GameIntro();
}

void KQ1IntroWorld::playKQ1GameIntro() {
    auto play = [](const Ref<QORObject>& o, const char* name) {
        if (o && o->visual) o->visual->play(name);
    };
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([this, play] { play(spaceshipSide, "loop"); })
        .wait(1)
        .playSound(kqcore::Narr::getPath(NARR_ONCE_UPON_A_TIME))
        .wait(-3)
        .targetObject(storm)
        .animate(6)
        .moveBy(-STORM_MOVEMENT, 0)
        .end()
        .exec([this] {
            // Resumes the storm's clip where it was stopped.
            if (storm->visual && storm->visual->_animatable) storm->visual->_animatable->play();
        })
        .playSound(std::string(SFX_LIGHTNING))
        .wait(3)
        .exec([this, play] { play(spaceshipSide, "dive"); })
        .wait(2)
        .exec([this] { completed(); });
    run(script);
}

}  // namespace kq1::world
