// A frame action of a clip keyframe: jump to a frame, or stop.
#pragma once

namespace qorkit::display {

struct QORClipAction {
    enum class Kind { Goto, Stop };

    static QORClipAction Goto(int frame) { return {Kind::Goto, frame}; }
    static QORClipAction Stop() { return {Kind::Stop, 0}; }

    Kind kind = Kind::Stop;
    int frame = 0;  // Goto only

    bool operator==(const QORClipAction&) const = default;
};

}  // namespace qorkit::display
