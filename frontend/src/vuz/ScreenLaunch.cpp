/*
 * Builds the title screen and plays its entrance. init places the logo, the play button and a
 * monster that starts transparent; animIn later looks them up by name or index, so what init
 * assigns there must stay in step with those lookups. The screen state decides who scales the
 * button: animIn sets state 1 while its tweens run, and update pulses the button only in state 0.
 */
#include "vuz/ScreenLaunch.h"

#include "kqui/RoundButton.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/tween/QOREasing.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "vuz/VuzUtils.h"

#include <cmath>

namespace vuz {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

void ScreenLaunch::init(const Dynamic& style, bool noUser, std::function<void(qorkit::ui::QORUIEvent*)> onPlay) {
    kqui::Panel::init(1500, 1125);
    VuzUtils::applyFrontEndStyleToPanel(*this, style);

    auto play = qorkit::make<qorkit::sys::flash::Draw>(0xFFFFFFFFu);
    play->beginPath().moveTo(0, 0).lineTo(288, 180).lineTo(0, 360).lineTo(0, 0);
    Dynamic properties = Dynamic::object({
        {"outlineWidth", 15},
        {"fillColor", style.get("defaultRectButtonStyle").get("fillColor")},
        {"outlineColor", -1},
    });
    _playBtn = qorkit::make<kqui::RoundButton>(150.0, Ref<qorkit::RefCounted>(play), properties);
    if (onPlay) _playBtn->get_onActivate().connect(onPlay);
    _playBtn->index = BTN_ID_PLAY;
    _playBtn->set_zIndex(1);
    _playBtn->set_iconPadding(90);
    if (_playBtn->iconVisual) _playBtn->iconVisual->setPosition(50, 0);
    // The button sits 100 below the middle, at 1125 / 2 + 100 = 662.5. The logo's y is counted up
    // from it, so a logo 200 high gets 662.5 - 300 - 100 - 50 = 212.5.
    double px = get_width() / 2, py = 1125.0 / 2 + 100;
    _playBtn->setPosition(px, py);
    addObject(_playBtn.get());

    auto logo = qorkit::make<QORObject>(style.get("logoImg").asRef());
    logo->name = OBJ_ID_LOGO;
    double logoHeight = logo->visual ? logo->visual->get_height() : 0;
    logo->setPosition(px, py - 300 - logoHeight / 2 - 50);
    addObject(logo.get());

    auto monster = createMonster(1.5);
    monster->set_zIndex(100);
    monster->name = OBJ_ID_MONSTER;
    monster->set_alpha(0);
    monster->index = noUser ? 1 : 0;
    addObject(monster.get());
}

// If getLibrary gives nothing the graphic stays null. The object is returned all the same, so
// callers must test its visual before using it.
Ref<QORObject> ScreenLaunch::createMonster(double scale) {
    Ref<qorkit::RefCounted> graphic;
    if (auto library = qorkit::assets::QORAssets::getLibrary("kqoog/assets/monster.json"))
        graphic = library->getGraphic("kqapp.ui.TitleScreenMonster");
    auto monster = qorkit::make<QORObject>(graphic);
    if (auto* v = monster->visual) {
        v->play("idle");
        v->update(0);
        v->setCustomAnchor(0, 210);
        v->setScale(scale, scale);
    }
    return monster;
}

void ScreenLaunch::update(double dt) {
    kqui::Panel::update(dt);
    if (state != 0 || !_playBtn) return;
    // The sine is mapped to 0..1 and then to a tenth, so the scale runs between 1 and 1.1: 1.05 at
    // time 0, 1.1 at 0.25 and 1 at 0.75.
    double s = 1 + 0.1 * (1 + std::sin(2 * M_PI * get_timeInCurrentState())) / 2;
    _playBtn->setScale(s, s);
}

// The delay is ignored. For an object of another class there is nothing to animate, so onComplete
// runs at once.
void ScreenLaunch::animIn(QORObject* obj, double, std::function<void()> onComplete) {
    auto* s = dynamic_cast<ScreenLaunch*>(obj);
    if (!s) {
        if (onComplete) onComplete();
        return;
    }
    s->set_state(1);
    Ref<QORObject> monster(s->getChildByName(OBJ_ID_MONSTER));
    Ref<QORObject> logo(s->getChildByName(OBJ_ID_LOGO));
    Ref<QORObject> play(s->getChildByIndex(BTN_ID_PLAY));
    bool noUser = monster && monster->index == 1;
    double w = s->get_width(), h = 1125;

    if (logo) {
        // The resting place from init is read before the logo is moved, because it is the target
        // of the tween. Without a user there is no tween and the logo stays enlarged in the
        // centre.
        double x = logo->get_position().x, y = logo->get_position().y, k = logo->get_scale().x;
        logo->setPosition(w / 2, h / 2);
        logo->setScale(2.3, 2.3);
        if (!noUser) qorkit::QORObjectAnim(logo->animate(0.3, 0.7)).position(x, y).scale(k, k).end();
    }
    if (play) play->setScale(0, 0);
    if (!monster) {
        if (onComplete) onComplete();
        return;
    }
    double mh = monster->visual ? monster->visual->get_height() : 0;
    monster->set_alpha(1);
    // The monster starts below the bottom edge: one 400 high begins at 1125 + 440 = 1565 and then
    // rises to 1125.
    monster->setPosition(w / 2, h + 1.1 * mh);

    // The monster's script and the button's tween belong to this screen's own objects: holding the
    // screen strongly from them would keep it, its button and that button's listener alive for ever.
    qorkit::Weak<ScreenLaunch> weakScreen(s);
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(0.49999999999999994).playAnim("appear");
    script->animate(0.3).position(w / 2, h).wait();
    script->playAnim("wave").wait(1.5);
    double bh = monster->getBounds(true, false)->height;
    script->animate(0.25).easeLinear().moveBy(0, bh + 50).alpha(0).end();
    if (noUser) {
        script->exec([weakScreen, onComplete] {
            Ref<ScreenLaunch> screen = weakScreen.lock();  // onComplete may let the screen go
            if (onComplete) onComplete();
            if (screen && screen->_playBtn) {
                // On this path the button is still at scale 0 and the state stays 1, so it is
                // activated without its own animation.
                screen->_playBtn->animateActivate = false;
                screen->_playBtn->activate();
            }
        });
    } else if (play) {
        qorkit::QORObjectAnim(play->animate(0.3, 2.4, &qorkit::tween::QOREasing::bounceEaseOut)).scale(1, 1).end([weakScreen, onComplete] {
            // State 0 comes back only when the tween has ended; any earlier, update would
            // overwrite the scale the tween is setting.
            if (ScreenLaunch* screen = weakScreen.get()) screen->set_state(0);
            if (onComplete) onComplete();
        });
    }
    monster->run(script);
}

}  // namespace vuz
