/*
 * Builds one villager from a bubble, a picture and a set of dust puffs, and moves it between
 * places. init makes the parts; moveTo then scatters the puffs along the way and starts a tween
 * whose end calls arrived. moveTo leaves the entity state alone, so its caller has to set the
 * running state for arrived to turn it into resting.
 */
#include "kqcore/games/beach/GPCObject.h"

#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/world/WorldObject.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

namespace kqcore::games::beach {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::geom::QORVector2D;

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GPCObject>(GPCObject::kClassName, "qorkit.QORObject"));

double random() { return qorkit::Random::current().next(); }
}  // namespace

GPCObject::GPCObject() = default;
GPCObject::~GPCObject() = default;

// One sound shared by the villagers: empty until the first init, and assigned again by each later
// one.
Ref<nme::media::Sound>& GPCObject::whooshSFX() {
    static Ref<nme::media::Sound> sound;
    return sound;
}

void GPCObject::init() {
    QORObject::init();
    whooshSFX() = QORAssets::getSound(std::string(WHOOSH));
    addBubble();
    imageObject = qorkit::make<world::WorldObject>(QORAssets::getGraphic(std::string(IMAGE)));
    imageObject->setScale(IMAGE_SCALE);
    addObject(imageObject.get());
    for (int i = 0; i < DUST_PUFFS; ++i) {
        auto puff = qorkit::make<qorkit::sys::flash::Draw>(random() < 0.5 ? 0xFACA0Fu : 0xF0C000u);
        puff->circle(0, 0, 10 + 30 * random());
        auto dust = qorkit::make<QORObject>(puff);
        dust->set_alpha(0);
        dustParticles.push_back(dust);
    }
}

void GPCObject::moveTo(const QORVector2D& target) {
    qorkit::tween::Easing easing = qorkit::QORAnimator::EASE_IN_OUT;
    const QORVector2D& at = get_position();
    utils::MingameUtils::dotObjectsFromAToB(dustParticles, at, target, true);
    for (std::size_t i = 0; i < dustParticles.size(); ++i) {
        QORObject& puff = *dustParticles[i];
        // The puffs start one after another and shrink along the way: the first after 0.1 s at
        // scale 0.9, the fifth after 0.5 s at 0.5.
        const double d = 0.1 * static_cast<double>(i + 1);
        puff.move(0, 80);
        puff.set_zIndex(get_zIndex() + 100);
        puff.move(40 * random() - 20, 40 * random() - 20);
        qorkit::QORObjectAnim(puff.animate(0.2, d)).alpha(1).end();
        puff.setScale(1 - d);
        qorkit::QORObjectAnim(puff.animate(0.5, d)).alpha(0).end();
    }
    // From above the screen it drops straight down onto its stop.
    if (at.y < 0) {
        easing = qorkit::QORAnimator::EASE_BOUNCE_OUT;
        setPosition(target.x, at.y);
    }
    // Silent when the run starts or ends above the screen.
    if (at.y > 0 && target.y > 0) qorkit::audio::QORAudio::play(whooshSFX(), 1);
    // After a drop-in x already equals target.x, so right is false and the picture stays
    // unflipped.
    const bool right = target.x > get_position().x;
    imageObject->set_flipHorizontal(right);
    imageObject->setPosition(right ? -5 : 5, IMAGE_Y);
    qorkit::QORObjectAnim(animate(RUN_TIME, 0, easing)).position(target.x, target.y).end([this] { arrived(); });
    if (imageObject->visual) imageObject->visual->play("close");
}

// A villager that was given another state on its way, such as out of play, keeps it.
void GPCObject::arrived() {
    if (imageObject->visual) imageObject->visual->play("open");
    if (state == STATE_RUNNING) set_state(STATE_RESTING);
}

}  // namespace kqcore::games::beach
