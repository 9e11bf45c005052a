// Replay script format: one event per line; blank lines and lines starting with '#' are ignored.
//
//   WHEN KIND ARGUMENTS...
//
// WHEN is seconds since the start of the run ("1.5") or a frame number counted from 1 ("f30").
// Lines are delivered in the order written, each before the enter-frame of the first frame at or
// after its time, so times should not decrease. KIND and its arguments:
//
//   move X Y                       pointer moved (while pressed, also a move of touch 0)
//   down X Y                       pointer pressed: mouse down and touch 0 begins
//   up X Y                         pointer released: mouse up and touch 0 ends
//   leave                          pointer left the stage
//   touch-begin ID X Y             touch point ID (1 and up for real fingers)
//   touch-move ID X Y
//   touch-end ID X Y
//   key-down CODE [shift] [ctrl] [alt]   browser-style key code; the character follows from it
//   key-up CODE [shift] [ctrl] [alt]
//   activate | deactivate | focus-in | focus-out
//   resize W H
//   quit                           ends the run after this frame
//   shot FILE                      writes this frame as PNG once it is drawn (FILE: no spaces,
//                                  relative to the current directory)
//
// Example:
//   f10 down 512 384
//   f12 up 512 384
//   2.0 key-down 65 shift
#include "nme/app/InputReplay.h"

#include "nme/ui/Keyboard.h"
#include "nme/utils/OneLine.h"
#include "qorkit/runtime/Error.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace nme::app {

namespace {

using K = InputEvent::Kind;

struct Line {
    std::istringstream in;
    int number;

    [[noreturn]] void fail(const std::string& why) const {
        throw qorkit::Error("replay line " + std::to_string(number) + ": " + why);
    }
    double real(const char* what) {
        double v;
        if (!(in >> v) || !std::isfinite(v)) fail(std::string("expected ") + what);
        return v;
    }
    int integer(const char* what) {
        double v = real(what);
        if (v != std::floor(v) || std::abs(v) > 1e9) fail(std::string("expected a whole number for ") + what);
        return int(v);
    }
    void end() {
        std::string extra;
        if (in >> extra) fail("unexpected '" + extra + "'");
    }
};

InputEvent at(K kind, double x, double y, int id = 0) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.id = id;
    return e;
}

}  // namespace

InputReplay InputReplay::parse(const std::string& script) {
    InputReplay replay;
    std::istringstream lines(script);
    std::string text;
    bool pressed = false;
    for (int number = 1; std::getline(lines, text); ++number) {
        auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        Line line{std::istringstream(text), number};
        std::string when, kind;
        line.in >> when >> kind;
        if (kind.empty()) line.fail("expected a time and an event");
        Entry entry{false, 0, {}, {}};
        try {
            std::size_t used = 0;
            entry.byFrame = when[0] == 'f';
            entry.at = std::stod(when.substr(entry.byFrame ? 1 : 0), &used);
            if (used + (entry.byFrame ? 1 : 0) != when.size() || !std::isfinite(entry.at) || entry.at < 0) throw 0;
        } catch (...) {
            line.fail("bad time '" + when + "'");
        }
        auto& ev = entry.events;
        if (kind == "move" || kind == "down" || kind == "up") {
            double x = line.real("x"), y = line.real("y");
            if (kind == "move") {
                ev.push_back(at(K::MouseMove, x, y));
                if (pressed) ev.push_back(at(K::TouchMove, x, y));
            } else {
                pressed = kind == "down";
                ev.push_back(at(pressed ? K::MouseDown : K::MouseUp, x, y));
                ev.push_back(at(pressed ? K::TouchBegin : K::TouchEnd, x, y));
            }
        } else if (kind == "touch-begin" || kind == "touch-move" || kind == "touch-end") {
            int id = line.integer("touch id");
            double x = line.real("x"), y = line.real("y");
            K k = kind == "touch-begin" ? K::TouchBegin : kind == "touch-move" ? K::TouchMove : K::TouchEnd;
            ev.push_back(at(k, x, y, id));
        } else if (kind == "key-down" || kind == "key-up") {
            InputEvent e;
            e.kind = kind == "key-down" ? K::KeyDown : K::KeyUp;
            e.id = line.integer("key code");
            for (std::string mod; line.in >> mod;) {
                if (mod == "shift") e.shift = true;
                else if (mod == "ctrl") e.ctrl = true;
                else if (mod == "alt") e.alt = true;
                else line.fail("unknown modifier '" + mod + "'");
            }
            e.charCode = ui::Keyboard::charCodeFor(e.id, e.shift);
            ev.push_back(e);
        } else if (kind == "resize") {
            InputEvent e;
            e.kind = K::Resize;
            e.width = line.integer("width");
            e.height = line.integer("height");
            if (e.width <= 0 || e.height <= 0) line.fail("the size must be positive");
            ev.push_back(e);
        } else if (kind == "leave" || kind == "activate" || kind == "deactivate" || kind == "focus-in" ||
                   kind == "focus-out" || kind == "quit") {
            InputEvent e;
            e.kind = kind == "leave"        ? K::MouseLeave
                     : kind == "activate"   ? K::Activate
                     : kind == "deactivate" ? K::Deactivate
                     : kind == "focus-in"   ? K::FocusIn
                     : kind == "focus-out"  ? K::FocusOut
                                            : K::Quit;
            ev.push_back(e);
        } else if (kind == "shot") {
            if (!(line.in >> entry.shot)) line.fail("expected a file name");
        } else {
            line.fail("unknown event '" + kind + "'");
        }
        line.end();
        replay._entries.push_back(std::move(entry));
    }
    return replay;
}

InputReplay InputReplay::load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw qorkit::Error("cannot read replay script " + utils::OneLine::quoted(path));
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

void InputReplay::takeDue(long frame, double time, std::vector<InputEvent>& out, std::vector<std::string>& shots) {
    while (_next < _entries.size()) {
        const Entry& e = _entries[_next];
        bool due = e.byFrame ? double(frame) >= e.at : time + 1e-9 >= e.at;
        if (!due) return;
        out.insert(out.end(), e.events.begin(), e.events.end());
        if (!e.shot.empty()) shots.push_back(e.shot);
        ++_next;
    }
}

bool InputReplay::shotDueBy(long frame) const {
    for (std::size_t i = _next; i < _entries.size(); ++i)
        if (_entries[i].byFrame && !_entries[i].shot.empty() && _entries[i].at <= double(frame)) return true;
    return false;
}

}  // namespace nme::app
