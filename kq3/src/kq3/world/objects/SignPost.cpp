/*
 * Shows a short text on a board, either at once or when a monster comes near. `added` builds the
 * text hidden and then either opens the sign or makes it a detector; the radius events start the
 * opening and the folding, and `update` reveals the text when the opening time is over. Whether
 * the text can be read is told by its alpha, not by the state: a plain sign rests in DOWN with its
 * text showing.
 */
#include "kq3/world/objects/SignPost.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"

#include <optional>

namespace kq3::world::objects {

using qorkit::Dynamic;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SignPost>(SignPost::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory());

SignPost::SignPost() = default;
SignPost::~SignPost() = default;

void SignPost::added() {
    WorldObject::added();
    visual->setAsset(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"));
    const Dynamic sizeProperty = _data ? _data->getProperty("size") : Dynamic(nullptr);
    // Anything but "large", including no data, makes a small sign. The size also picks the clip's
    // animation, as in "open small".
    size = sizeProperty.isString() && sizeProperty.asString() == LARGE ? LARGE : SMALL;
    visual->set_anchor(6);
    set_state(UP);

    const Dynamic text = _data ? _data->getProperty("message") : Dynamic(nullptr);
    message = qorkit::make<qorkit::text::QORText>(text.isString() ? std::optional<std::string>(text.asString()) : std::nullopt,
                                                  Ref<qorkit::text::IFont>(kqcore::Content::readableFont()), 20.0,
                                                  size == LARGE ? 340 : 240, -1, 2);
    message->setPosition(0, TEXT_Y);
    message->visual->setAnchor(0.5, 0.5);
    addObject(message.get());
    message->set_alpha(0);

    const Dynamic popup = _data ? _data->getProperty("popup") : Dynamic(nullptr);
    canPopup = popup.isBool() && popup.asBool();
    if (canPopup) {
        // A pop-up sign that detected nothing could never open.
        set_detector(true);
        // The pop-up sign stays here in state UP with its text at alpha 0 until a monster enters.
        return;
    }
    // Not GOING_UP, so `update` plays no sound for a plain sign.
    set_state(DOWN);
    message->set_alpha(1);
    visual->play("open " + size);
}

qorkit::geom::QORRect& SignPost::openBounds(qorkit::geom::QORRect& out) const {
    const bool large = size == LARGE;
    const double w = large ? BOARD_WIDTH_LARGE : BOARD_WIDTH_SMALL, h = large ? BOARD_HEIGHT_LARGE : BOARD_HEIGHT_SMALL;
    const qorkit::geom::QORVector2D& foot = get_position();
    // TEXT_Y is negative, so subtracting it adds to the height. A large sign with its foot at y
    // 500 has its top at 500 - 180 - 70 = 250 and a height of 70 + 180 = 250, ending at the foot.
    return out.set(foot.x - w / 2, foot.y + TEXT_Y - h / 2, w, h / 2 - TEXT_Y);
}

bool SignPost::showsText() const { return message && message->get_alpha() > 0; }

void SignPost::update(double dt) {
    WorldObject::update(dt);
    // Moving on to UP makes this happen once per opening. A monster that leaves earlier sets DOWN,
    // and then neither sound nor text comes.
    if (state == GOING_UP && get_timeInCurrentState() > OPENING_TIME) {
        kqcore::Audio::good();
        message->set_alpha(1);
        set_state(UP);
    }
}

void SignPost::monsterEnteredRadius(kqcore::monster::Monster* monster) {
    WorldObject::monsterEnteredRadius(monster);
    if (!canPopup) return;
    set_state(GOING_UP);
    visual->play("open " + size);
    kqcore::Audio::bounce();
}

void SignPost::monsterLeftRadius(kqcore::monster::Monster* monster) {
    WorldObject::monsterLeftRadius(monster);
    if (!canPopup) return;
    set_state(DOWN);
    visual->play("close " + size);
    message->set_alpha(0);
}

}  // namespace kq3::world::objects
