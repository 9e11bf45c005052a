// Timed input read from a small script, injected into the stage as if it came from the window,
// so a whole flow can be driven and photographed without a person. The format is described at
// the top of InputReplay.cpp.
#pragma once

#include "nme/app/InputEvent.h"

#include <cstddef>
#include <string>
#include <vector>

namespace nme::app {

class InputReplay {
public:
    // Throws qorkit::Error("replay line N: ...") on a malformed line.
    static InputReplay parse(const std::string& script);
    // Throws qorkit::Error when the file cannot be read.
    static InputReplay load(const std::string& path);

    // Appends, in script order, every event due by this frame (counted from 1) or time (seconds),
    // and the screenshots asked for by then.
    void takeDue(long frame, double time, std::vector<InputEvent>& out, std::vector<std::string>& shots);
    // Whether a screenshot not taken yet is due by this frame (by frame number: one due by time is
    // not foreseen).
    bool shotDueBy(long frame) const;
    bool finished() const { return _next >= _entries.size(); }
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        bool byFrame;
        double at;
        std::vector<InputEvent> events;
        std::string shot;  // a screenshot file instead of events
    };
    std::vector<Entry> _entries;
    std::size_t _next = 0;
};

}  // namespace nme::app
