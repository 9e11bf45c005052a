// Headless input for tests: platform events handed to the stage as the window would report them
// (pointer, touches, keys, activation, focus, resize). now() delivers at once, between frames;
// queued() delivers at the start of the host's next frame.
#pragma once

#include "nme/app/InputEvent.h"
#include "nme/app/StageHost.h"
#include "nme/display/Stage.h"

namespace kqtest {

// The helpers build an event and hand it to send(), the one place that picks the route. The chosen
// mode lasts until queued() or now() changes it; both return the injector, so queued().click(5, 5)
// works. The stage and host are not owned and must outlive it.
class InputInjector {
public:
    using Kind = nme::app::InputEvent::Kind;

    explicit InputInjector(nme::display::Stage& stage, nme::app::StageHost* host = nullptr)
        : _stage(stage), _host(host) {}

    // Events go to the host's next frame instead of to the stage at once.
    InputInjector& queued() {
        // Without a host this stays in immediate mode, so send() never uses a null host.
        _queue = _host != nullptr;
        return *this;
    }
    InputInjector& now() {
        _queue = false;
        return *this;
    }

    void mouseMove(double x, double y) { send(pointer(Kind::MouseMove, x, y)); }
    void mouseDown(double x, double y) { send(pointer(Kind::MouseDown, x, y)); }
    void mouseUp(double x, double y) { send(pointer(Kind::MouseUp, x, y)); }
    void mouseLeave() { send(plain(Kind::MouseLeave)); }
    // Two separate events at one point; when queued, both are handed to the host before its next
    // frame.
    void click(double x, double y) {
        mouseDown(x, y);
        mouseUp(x, y);
    }

    void touchBegin(int id, double x, double y) { send(touch(Kind::TouchBegin, id, x, y)); }
    void touchMove(int id, double x, double y) { send(touch(Kind::TouchMove, id, x, y)); }
    void touchEnd(int id, double x, double y) { send(touch(Kind::TouchEnd, id, x, y)); }

    void keyDown(int keyCode, int charCode = 0, bool shift = false, bool ctrl = false, bool alt = false) {
        send(key(Kind::KeyDown, keyCode, charCode, shift, ctrl, alt));
    }
    void keyUp(int keyCode, bool shift = false, bool ctrl = false, bool alt = false) {
        send(key(Kind::KeyUp, keyCode, 0, shift, ctrl, alt));
    }
    // Down and up without modifiers; the character code travels only with the down event.
    void keyPress(int keyCode, int charCode = 0) {
        keyDown(keyCode, charCode);
        keyUp(keyCode);
    }

    void activate() { send(plain(Kind::Activate)); }
    void deactivate() { send(plain(Kind::Deactivate)); }
    void focusIn() { send(plain(Kind::FocusIn)); }
    void focusOut() { send(plain(Kind::FocusOut)); }
    // Reports a new size as an event; it does not touch the stage's size itself.
    void resize(int width, int height) {
        nme::app::InputEvent e = plain(Kind::Resize);
        e.width = width;
        e.height = height;
        send(e);
    }

    // Public, so a test can also send an event it filled in by hand along the current route.
    void send(const nme::app::InputEvent& e) {
        if (_queue)
            _host->inject(e);
        else
            _stage._handleInput(e);
    }

private:
    // Base of the other builders: fields they do not set keep InputEvent's defaults. A touch is
    // built as a pointer event plus an id.
    static nme::app::InputEvent plain(Kind kind) {
        nme::app::InputEvent e;
        e.kind = kind;
        return e;
    }
    static nme::app::InputEvent pointer(Kind kind, double x, double y) {
        nme::app::InputEvent e = plain(kind);
        e.x = x;
        e.y = y;
        return e;
    }
    static nme::app::InputEvent touch(Kind kind, int id, double x, double y) {
        nme::app::InputEvent e = pointer(kind, x, y);
        e.id = id;
        return e;
    }
    static nme::app::InputEvent key(Kind kind, int code, int charCode, bool shift, bool ctrl, bool alt) {
        nme::app::InputEvent e = plain(kind);
        // id holds the key code here and the finger's id in touch events, so its meaning depends
        // on kind.
        e.id = code;
        e.charCode = charCode;
        e.shift = shift;
        e.ctrl = ctrl;
        e.alt = alt;
        return e;
    }

    nme::display::Stage& _stage;
    // May be null; _queue is true only when it is not.
    nme::app::StageHost* _host;
    bool _queue = false;
};

}  // namespace kqtest
