/*
 * Builds the overlay collapsed and transparent, then lets entry into a world drive it: added()
 * calls reveal(), which places the parts from the camera's viewport and tweens them to full size.
 * dismiss() runs the reverse tween and kills the object at its end, either called directly or
 * through the script that addTimeout() starts. Positions depend on the camera, so layout() and
 * reveal() do nothing until there is one.
 */
#include "kqcore/ui/Congratulations.h"

#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/sys/flash/Draw.h"

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

void Congratulations::init(const Ref<monster::MonsterData>& appearance) {
    QORObject::init(Ref<qorkit::RefCounted>());
    // Shown for a player without a save there is no appearance: the disc shows an empty rig.
    if (!appearance) Log::warn("Congratulations shown without a monster appearance");
    _rainbow = qorkit::make<Rainbow>();
    add(_rainbow);
    Ref<qorkit::sys::flash::Draw> disc = qorkit::make<qorkit::sys::flash::Draw>(UIConsts::COLOR_BACKGROUND);
    disc->circle(0, 0, 200);
    _bubble = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(disc));
    add(_bubble);
    _monster = qorkit::make<monster::MonsterVisual>(appearance, 4);
    _monster->play(std::string("victory"));
    Ref<QORObject> holder = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(_monster));
    holder->setScale(4, 4);
    _bubble->add(holder);
    // Zero scale and alpha are the starting point of the tween in reveal(); until that runs the
    // disc stays invisible.
    _bubble->setScale(0, 0);
    _bubble->set_alpha(0);
}

void Congratulations::added() {
    QORObject::added();
    reveal(true);
}

void Congratulations::layout() {
    if (!world || !world->camera) return;
    const double w = world->camera->viewportWidth, h = world->camera->viewportHeight;
    _rainbow->setPosition(w / 2, h / 2);
    _bubble->setPosition(w / 2, h / 2);
}

void Congratulations::reveal(bool animated) {
    if (!world || !world->camera) return;
    // Placed before the animator block opens, so the parts appear in the centre at once instead of
    // sliding there.
    layout();
    Audio::cheer();
    if (animated) QORAnimator::start(0.3, 0.0);
    _rainbow->setWidth(world->camera->viewportWidth);
    _bubble->setScale(1, 1);
    _bubble->set_alpha(1);
    if (animated) QORAnimator::end();
}

void Congratulations::addTimeout(double seconds, std::function<void()> onDismissed) {
    Ref<qorkit::QORScript> script = qorkit::make<qorkit::QORScript>();
    script->wait(seconds);
    script->exec([this] { dismiss(); });
    // A second step of the same script, so the callback follows the call to dismiss() without
    // waiting for its 0.3 second tween.
    if (onDismissed) script->exec([onDismissed] { onDismissed(); });
    run(script);
}

void Congratulations::dismiss() {
    // Outside a world nothing tweens and no completion would run: go at once.
    if (!world) {
        kill();
        return;
    }
    // The completion holds this reference, so the overlay stays alive until the tween ends even if
    // its owner drops it meanwhile.
    Ref<Congratulations> self(this);
    QORAnimator::start(0.3, 0.0);
    _bubble->setScale(0, 0);
    _bubble->set_alpha(0);
    // The x scale is kept and y goes to 0, so the rainbow flattens to a line instead of shrinking
    // to a point.
    _rainbow->setScale(_rainbow->get_scale().x, 0);
    QORAnimator::end([self] { self->kill(); });
}

void Congratulations::updateVisual(const Ref<monster::MonsterData>& appearance) { _monster->set_data(appearance); }

}  // namespace kqcore::ui
