#include "kq3/world/missions/PlanetIntro.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/critters/Sage.h"
#include "kq3/world/missions/IntroNotification.h"
#include "kq3/world/missions/IntroProperties.h"
#include "kq3/world/missions/IntroView.h"
#include "kq3/world/objects/IceMagic.h"
#include "kq3/world/objects/SignPost.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/map/MapWorld.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <vector>

namespace kq3::world::missions {

using kqcore::world::missions::Mission;
using kqcore::world::missions::MissionWorld;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PlanetIntro>(PlanetIntro::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(IntroProperties::kClassName));

namespace {

// The object's world bounds as they will be once it stands at (x, y).
qorkit::geom::QORRect boundsStandingAt(qorkit::QORObject& o, double x, double y) {
    qorkit::geom::QORRect r;
    o.getBoundsWorld(r, true);
    r.x += x - o.get_position().x;
    r.y += y - o.get_position().y;
    return r;
}

// The boards of the planet's signs whose text shows: the intro's views leave each whole in
// the clear part or out of it, never a text cut by the screen's edge or the HUD.
std::vector<qorkit::geom::QORRect> openSignBoards(MissionWorld& planet) {
    std::vector<qorkit::geom::QORRect> boards;
    qorkit::geom::QORRect r;
    for (const Ref<qorkit::QORObject>& o : *planet._worldObjects)
        if (auto* sign = dynamic_cast<kq3::world::objects::SignPost*>(o.get()); sign && sign->showsText())
            boards.push_back(sign->openBounds(r));
    return boards;
}

}  // namespace

PlanetIntro::PlanetIntro() = default;
PlanetIntro::~PlanetIntro() = default;

void PlanetIntro::setProperties(const qorkit::Dynamic& properties) {
    _introProperties = properties.isRef() ? properties.asRef<IntroProperties>() : nullptr;
}

void PlanetIntro::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    givesTreasure = false;
    if (get_isSandbox() || get_isAdvancedPlayer()) completed();
    else playIntro();
}

void PlanetIntro::completed() {
    Mission::completed();
    kqcore::Audio::good();
}

void PlanetIntro::playIntro() {
    std::vector<Ref<qorkit::QORObject>> pooks;
    if (auto* map = dynamic_cast<kqcore::world::map::MapWorld*>(world))
        for (const Ref<qorkit::QORObject>& o : *map->objects)
            if (o && o->name == "pook") pooks.push_back(o);
    if (pooks.empty()) {
        completed();
        return;
    }
    const double x = get_position().x, y = get_position().y;
    Ref<critters::Prince> prince = qorkit::make<critters::Prince>();
    prince->setPosition(x - 500, y - 620);
    world->add(prince.get());
    Ref<critters::Sage> sage = qorkit::make<critters::Sage>();
    sage->setPosition(x, y - 150);
    sage->set_alpha(0);
    world->add(sage.get());
    Ref<objects::IceMagic> ice = qorkit::make<objects::IceMagic>();
    ice->setPosition(-10000, -10000);
    world->add(ice.get());

    // The intro picks its views itself: the pooks stand below the sage and the prince, where a view
    // centred on either cuts them off.
    auto* host = dynamic_cast<MissionWorld*>(_delegate);
    kqcore::world::CameraController* camera = host ? host->cameraController.get() : nullptr;
    auto monsterAtMission = [host, x, y](std::vector<qorkit::geom::QORRect>& shown) {
        if (kqcore::monster::Monster* m = host->get_monster()) shown.push_back(boundsStandingAt(*m, x, y));
    };
    // The whole scene: the sage, the monster, every pook and what is given.
    auto withCast = [sage, pooks, monsterAtMission](std::vector<qorkit::geom::QORRect> shown) {
        qorkit::geom::QORRect r;
        shown.push_back(sage->getBoundsWorld(r, true));
        monsterAtMission(shown);
        for (const Ref<qorkit::QORObject>& pook : pooks) shown.push_back(pook->getBoundsWorld(r, true));
        return shown;
    };
    auto k = std::make_shared<std::size_t>(0);
    PlanetIntro* self = this;
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->wait(1);
    s->exec([sage, camera, host, monsterAtMission] {
        if (camera) {
            // The sage over the monster's spot, close up.
            qorkit::geom::QORRect r;
            std::vector<qorkit::geom::QORRect> shown{sage->getBoundsWorld(r, true)};
            monsterAtMission(shown);
            IntroView::keeping(*host, shown, openSignBoards(*host), 1.2).lookThere(*camera, 2);
        }
        sage->set_alpha(1);
        sage->setScale(0.3, 0.3);
        kqcore::Effects::magicFlashOnObject(*sage);
        QORAnimator::start(0.25, std::nullopt, QORAnimator::EASE_LINEAR);
        sage->setScale(1, 1);
        QORAnimator::end();
    });
    s->wait(0.2);
    for (const char* file : {"narr_Jessica.wav", "sage_Gibber01.wav", "narr_HappyYouGotTheMessage.wav", "sage_Gibber02.wav",
                             "narr_AHorribleGreenAlienPrince.wav"})
        s->playSound(std::string(NARRATION) + file).wait();
    s->playSound(std::string(NARRATION) + "narr_LookOutForThePrince.wav");
    s->label("inhabitants");
    s->exec([prince, camera, host, pooks, k, withCast] {
        const qorkit::geom::QORVector2D& at = pooks[*k]->get_position();
        if (camera) {
            // The prince where he stops over the pook, in the whole scene; or with this pook alone
            // when the scene is too wide.
            const qorkit::geom::QORRect stopped = boundsStandingAt(*prince, at.x, at.y - 200);
            IntroView view = IntroView::keeping(*host, withCast({stopped}), openSignBoards(*host), 1);
            if (!view.fits) {
                qorkit::geom::QORRect r;
                view = IntroView::of(*host, {stopped, pooks[*k]->getBoundsWorld(r, true)}, 1);
            }
            view.lookThere(*camera, 1);
        }
        QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
        prince->setPosition(at.x, at.y - 200);
        QORAnimator::end();
    });
    s->wait(1);
    s->exec([prince, ice, pooks, k] {
        prince->visual->play("zap");
        const Ref<qorkit::QORObject>& pook = pooks[*k];
        ice->setPosition(pook->get_position().x, pook->get_position().y);
        ice->visual->play("flash");
        if (pook->visual) pook->visual->play("freeze");
        ++*k;
    });
    s->playSound(std::string(critters::Prince::LAUGH)).wait();
    s->repeat(static_cast<int>(pooks.size()) - 1, "inhabitants");
    s->playSound(std::string(NARRATION) + "narr_TurningThemInToIce.wav").wait(-0.5);
    s->exec([self, camera, host, prince, withCast] {
        if (!camera || !self->world) return;
        // Back to the monster in the whole scene, the prince where he stands; she is followed alone
        // when the scene is too wide.
        qorkit::geom::QORRect r;
        const IntroView view = IntroView::keeping(*host, withCast({prince->getBoundsWorld(r, true)}), openSignBoards(*host), 1);
        if (view.fits) view.lookThere(*camera, 1);
        else camera->setTarget(host->get_monster(), 1);
    });
    s->wait(0.5);
    s->playSound(std::string(NARRATION) + "sage_Gibber03.wav").wait();
    s->playSound(std::string(NARRATION) + "narr_FindSpellBookReadMessages.wav").wait(-1);
    const std::optional<std::string> task = _introProperties ? _introProperties->text : std::nullopt;
    s->exec([self, sage, camera, host, prince, pooks, task] {
        QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
        sage->setPosition(sage->get_position().x - 1600, sage->get_position().y);
        QORAnimator::end();
        if (!camera || !self->world) return;
        // Meanwhile the view makes room for the task, so it need not move as the task shows and the
        // planet's camera takes over: the monster in the clear part left above it, the prince and each
        // pook whole there or out of it, none cut by the task or the top row. The HUD is asked with
        // the task in it (hidden), then given back what it held.
        const std::optional<std::string> held = host->ui->notificationText();
        host->ui->setNotification(task);
        qorkit::geom::QORRect r;
        std::vector<qorkit::geom::QORRect> shown, cast;
        if (kqcore::monster::Monster* m = host->get_monster()) shown.push_back(m->getBoundsWorld(r, true));
        cast.push_back(prince->getBoundsWorld(r, true));
        for (const Ref<qorkit::QORObject>& pook : pooks) cast.push_back(pook->getBoundsWorld(r, true));
        for (const qorkit::geom::QORRect& board : openSignBoards(*host)) cast.push_back(board);
        const IntroView view = shown.empty() ? IntroView() : IntroView::keeping(*host, shown, cast, 1);
        host->ui->setNotification(held);
        if (view.fits) view.lookThere(*camera, 1);
    });
    s->wait(1);
    IntroNotification::append(*s, this, task);
    run(s);
}

}  // namespace kq3::world::missions
