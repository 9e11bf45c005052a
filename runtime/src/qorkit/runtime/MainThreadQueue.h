// Work handed to the main thread. Other threads (audio mixer, image decoder) post functions; the
// frame loop calls runFrame() once per frame (also while the game is paused), which runs the
// per-frame pumps (HTTP, sound completions) and then everything posted so far.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace qorkit {

class MainThreadQueue {
public:
    using PumpId = unsigned;

    static MainThreadQueue& instance();

    // Any thread.
    void post(std::function<void()> fn);
    std::size_t pending() const;

    // Main thread only. A pump may remove itself (or others) while running.
    PumpId addPump(std::function<void()> fn);
    void removePump(PumpId id);

    // Main thread only: runs the pumps, then the functions posted before this call began;
    // functions they post wait for the next frame, so a re-posting task cannot spin forever.
    void runFrame();

    // Drops every pump and posted function (class-level state reset for tests).
    static void resetForTests();

private:
    struct Pump {
        PumpId id;
        std::function<void()> fn;
    };
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
    std::vector<Pump> _pumps;
    std::vector<PumpId> _pumpIds;
    PumpId _nextPump = 1;
};

}  // namespace qorkit
