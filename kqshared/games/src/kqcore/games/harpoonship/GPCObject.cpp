/*
 * Assembles a goblin from a bubble, a picture and a translucent shield disc, and animates its hops
 * between positions. init builds the parts that moveTo and resetShields rely on, while update ends
 * a hop once its time is up. moveTo starts the motion but leaves the state alone.
 */
#include "kqcore/games/harpoonship/GPCObject.h"

#include "kqcore/Audio.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqcore::games::harpoonship {

using qorkit::QORObject;
using qorkit::Ref;

GPCObject::GPCObject() = default;
GPCObject::~GPCObject() = default;

void GPCObject::init(const Ref<qorkit::RefCounted>& graphic) {
    QORObject::init(Ref<qorkit::RefCounted>());
    addBubble();
    imageObject = qorkit::make<world::WorldObject>(Ref<qorkit::RefCounted>());
    imageObject->name = "goblin";  // before the picture, whose node takes the name (the screen listing's)
    if (imageObject->visual) imageObject->visual->setAsset(graphic);
    imageObject->set_autoZIndex(false);  // stays behind the bubble
    imageObject->setScale(0.5);
    imageObject->setPosition(38, 45);
    imageObject->set_zIndex(-1);
    addObject(imageObject.get());
    shields = maxShields;
    auto disc = qorkit::make<qorkit::sys::flash::Draw>(0xAAAAFFu);
    disc->circle(0, 0, 70);
    shield = qorkit::make<QORObject>(disc);
    if (shield->visual) shield->visual->set_anchor(9);
    shield->set_alpha(0.5);
    addObject(shield.get());
    // Needs the shield to exist already. With maxShields still 0 this hides the disc, so a later
    // change to maxShields takes another resetShields call to show.
    resetShields();
}

void GPCObject::moveTo(const qorkit::geom::QORVector2D& position) {
    Audio::whip();
    qorkit::QORAnimator::start(0.6, 0, qorkit::QORAnimator::EASE_IN_OUT);
    setPosition(position.x, position.y);
    // Shrinking takes the first 0.3 and growing back the next 0.3, so the squash ends together
    // with the 0.6 of travel, well inside HOP_TIME.
    qorkit::QORAnimator::addPhase(0.3, 0, qorkit::QORAnimator::EASE_IN);
    setScale(0.3);
    qorkit::QORAnimator::addPhase(0.3, 0.3, qorkit::QORAnimator::EASE_OUT);
    setScale(1);
    qorkit::QORAnimator::end();
    const double dx = position.x - get_position().x;
    // Small sideways moves keep the current picture: a dx of -100 plays "left", while a dx of 10
    // plays nothing.
    if (std::abs(dx) > 10 && imageObject->visual) imageObject->visual->play(dx < 0 ? "left" : "right");
}

void GPCObject::resetShields() {
    if (maxShields < 1) {
        shield->set_alpha(0);
        return;
    }
    shield->set_alpha(0.5);
    shields = maxShields;
    shield->setScale(1);
}

void GPCObject::update(double dt) {
    QORObject::update(dt);
    // Hopping is the one state that times out here; a goblin out of play stays so until other code
    // changes it.
    if (state == STATE_HOPPING && get_timeInCurrentState() > HOP_TIME) set_state(STATE_RESTING);
}

}  // namespace kqcore::games::harpoonship
