// VuzWorld: text focus moves the screen above the keyboard; the in-app keyboard slides in and out
// and types into the focused field through the engine's keyboard input.
#include "vuz/VuzWorld.h"

#include "qorkit/QORObjectAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/tween/QORTween.h"
#include "vuz/SoftKeyboard.h"

namespace vuz {

void VuzWorld::textFieldFocus(qorkit::ui::QORUIEventListener* listener) {
    if (_ui) _ui->handleListenerKeyFocus(listener);
}

void VuzWorld::textFieldLostFocus(qorkit::ui::QORUIEventListener* listener) {
    if (_ui) _ui->handleListenerLostKeyFocus(listener);
}

void VuzWorld::presentSoftKeyboard() {
    // Someone typing on a computer's keyboard needs no keyboard on the screen over the form.
    if (_physicalKeysTyped) return;
    if (!_keyboard) {
        auto font = get_style().get("font").asRef<qorkit::text::QORBitmapFont>();
        _keyboard = qorkit::make<SoftKeyboard>(SoftKeyboard::LAYOUT_QWERTY(), font);
        _keyboard->depth = KEYBOARD_Z;
        qorkit::Weak<VuzWorld> self(this);
        _keyboard->onKeyPress.connect([self](int keyCode, int charCode, int extra) {
            if (VuzWorld* w = self.get()) w->handleSoftKeyboardKeypress(keyCode, charCode, extra);
        });
    }
    double h = _height * _keyboardHeightProportion;
    _keyboard->setSize(_width, h);
    _keyboard->setPosition(0, _height - _keyboard->get_height());
    _keyboard->set_zIndex(KEYBOARD_Z);
    if (_ui) _ui->setKeyboardHeight(h);
    if (_keyboard->world) {
        // Enter moves the focus on by dropping it first: the slide-out that started is called off,
        // or it would take the keyboard away from the next field.
        if (tween) tween->removeTweensForObject(_keyboard.get(), nullptr, false, true);
        return;
    }
    addObject(_keyboard.get());
    _keyboard->move(0, h);
    qorkit::QORObjectAnim(_keyboard->animate(0.3)).moveBy(0, -h).end();
}

void VuzWorld::dismissSoftKeyboard() {
    if (!_keyboard) return;
    if (_ui) _ui->setKeyboardHeight(0);
    qorkit::Ref<SoftKeyboard> keyboard = _keyboard;
    qorkit::QORObjectAnim(keyboard->animate(0.3)).moveBy(0, _height * _keyboardHeightProportion).end([keyboard] {
        keyboard->kill();
    });
}

void VuzWorld::handleSoftKeyboardKeypress(int keyCode, int charCode, int) {
    auto* keys = qorkit::input::QORInput::keys();
    if (!keys) return;
    _softKeyTyping = true;
    keys->triggerKeypress(keyCode, charCode);
    _softKeyTyping = false;
}

void VuzWorld::keyTyped() {
    if (_softKeyTyping) return;
    _physicalKeysTyped = true;
    if (_keyboard && _keyboard->world) dismissSoftKeyboard();
}

}  // namespace vuz
