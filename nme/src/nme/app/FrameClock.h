// Paces frames to the stage frame rate. In a window it sleeps until the next frame is due (and
// never bursts to catch up after a stall); in headless runs time is virtual: each frame advances
// it by exactly one frame interval without sleeping, so runs are fast and repeatable. A paced
// headless run keeps virtual time but still waits for each frame's turn, so what happens in real
// time outside the game (a service answering) takes as many frames as in a window.
#pragma once

#include <functional>

namespace nme::app {

class FrameClock {
public:
    using Now = std::function<double()>;          // seconds, monotonic
    using Sleep = std::function<void(double)>;    // seconds

    explicit FrameClock(bool virtualTime, Now now = {}, Sleep sleep = {});

    // Seconds since the clock started.
    double time() const;
    // Frames completed so far.
    long frames() const { return _frames; }
    // Ends the current frame: waits (or advances virtual time) until the next is due.
    void endFrame(double frameRate);
    // With virtual time: wait for real time too.
    void setPaced(bool value) { _paced = value; }

private:
    bool _virtual;
    bool _paced = false;
    Now _now;
    Sleep _sleep;
    double _start = 0;
    double _virtualTime = 0;
    double _nextDue = 0;
    long _frames = 0;
};

}  // namespace nme::app
