// Stage state and the dispatch of platform input as framework events.
#include "nme/display/Stage.h"

#include "nme/events/FocusEvent.h"
#include "nme/events/KeyboardEvent.h"
#include "nme/events/MouseEvent.h"
#include "nme/events/TouchEvent.h"

#include <string>
#include <vector>

namespace nme::display {

namespace {

using K = app::InputEvent::Kind;

// The type is made a string once: asking each object with the C string would make one per object.
void collectListeners(DisplayObject& obj, const std::string& type, std::vector<qorkit::Ref<DisplayObject>>& out) {
    if (obj.hasEventListener(type)) out.emplace_back(&obj);
    if (const DisplayObjectContainer* c = obj._asContainer()) {
        const auto& children = c->_childList();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Siblings lie apart in memory; asking for the coming ones' listeners early hides the wait.
            if (i + 8 < children.size()) __builtin_prefetch(children[i + 8].get());
            collectListeners(*children[i], type, out);
        }
    }
}

}  // namespace

Stage::Stage(int width, int height, std::uint32_t color)
    : _stageWidth(width), _stageHeight(height), _color(color) {
    DisplayObjectContainer::_setStageDeep(this);
}

Stage::~Stage() = default;

void Stage::set_frameRate(double fps) {
    if (fps > 0) _frameRate = fps;
}

void Stage::set_displayState(StageDisplayState state) {
    if (state == _displayState) return;
    _displayState = state;
    if (_onDisplayState) _onDisplayState(state);
}

void Stage::_broadcast(const char* type) {
    // Listeners may change the tree; the targets are fixed first and kept alive. The list is kept
    // between frames so an enter-frame allocates nothing; a broadcast from inside one has its own.
    static std::vector<qorkit::Ref<DisplayObject>> kept;
    static bool broadcasting = false;
    std::vector<qorkit::Ref<DisplayObject>> nested;
    struct Turn {
        std::vector<qorkit::Ref<DisplayObject>>& targets;
        bool outer;
        ~Turn() {
            targets.clear();
            if (outer) broadcasting = false;
        }
    } turn{broadcasting ? nested : kept, !broadcasting};
    broadcasting = true;
    collectListeners(*this, std::string(type), turn.targets);
    for (const auto& t : turn.targets) {
        events::Event e(type);
        t->EventDispatcher::dispatchEvent(e);
    }
}

void Stage::_enterFrame() { _broadcast(events::Event::ENTER_FRAME); }

void Stage::_resize(int width, int height) {
    _stageWidth = width;
    _stageHeight = height;
    events::Event e(events::Event::RESIZE);
    dispatchEvent(e);
}

void Stage::_pointer(const char* type, double x, double y, const app::InputEvent& input) {
    _mouseX = x;
    _mouseY = y;
    qorkit::Ref<DisplayObject> target(_hitTarget(x, y));
    if (!target) target = this;
    events::MouseEvent e(type, x, y, _buttonDown);
    geom::Point local = target->globalToLocal({x, y});
    e.localX = local.x;
    e.localY = local.y;
    e.shiftKey = input.shift;
    e.ctrlKey = input.ctrl;
    e.altKey = input.alt;
    target->dispatchEvent(e);
}

void Stage::_touch(const char* type, const app::InputEvent& input) {
    qorkit::Ref<DisplayObject> target(_hitTarget(input.x, input.y));
    if (!target) target = this;
    // The mouse stands in for touch 0; among real fingers the first is the primary point.
    events::TouchEvent e(type, input.id, input.x, input.y, input.id <= 1);
    geom::Point local = target->globalToLocal({input.x, input.y});
    e.localX = local.x;
    e.localY = local.y;
    target->dispatchEvent(e);
}

void Stage::_handleInput(const app::InputEvent& in) {
    switch (in.kind) {
    case K::MouseMove: _pointer(events::MouseEvent::MOUSE_MOVE, in.x, in.y, in); break;
    case K::MouseDown:
        _buttonDown = true;
        _pointer(events::MouseEvent::MOUSE_DOWN, in.x, in.y, in);
        break;
    case K::MouseUp:
        _buttonDown = false;
        _pointer(events::MouseEvent::MOUSE_UP, in.x, in.y, in);
        break;
    case K::MouseLeave: {
        events::Event e(events::Event::MOUSE_LEAVE);
        dispatchEvent(e);
        break;
    }
    case K::TouchBegin: _touch(events::TouchEvent::TOUCH_BEGIN, in); break;
    case K::TouchMove: _touch(events::TouchEvent::TOUCH_MOVE, in); break;
    case K::TouchEnd: _touch(events::TouchEvent::TOUCH_END, in); break;
    case K::KeyDown:
    case K::KeyUp: {
        qorkit::Ref<DisplayObject> target(get_focus());
        if (!target || target->get_stage() != this) target = this;
        events::KeyboardEvent e(in.kind == K::KeyDown ? events::KeyboardEvent::KEY_DOWN : events::KeyboardEvent::KEY_UP,
                                in.id, in.charCode, in.shift, in.ctrl, in.alt);
        target->dispatchEvent(e);
        break;
    }
    case K::Activate: _broadcast(events::Event::ACTIVATE); break;
    case K::Deactivate: _broadcast(events::Event::DEACTIVATE); break;
    case K::FocusIn:
    case K::FocusOut: {
        events::FocusEvent e(in.kind == K::FocusIn ? events::FocusEvent::FOCUS_IN : events::FocusEvent::FOCUS_OUT);
        dispatchEvent(e);
        break;
    }
    case K::Resize:
        if (in.width > 0 && in.height > 0) _resize(in.width, in.height);
        break;
    case K::Expose:
    case K::Quit: break;
    }
}

}  // namespace nme::display
