#include "qorkit/runtime/MainThreadQueue.h"

#include "qorkit/runtime/ResetHooks.h"

#include <algorithm>

namespace qorkit {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    [[maybe_unused]] static const bool hooked = ResetHooks::add(&MainThreadQueue::resetForTests);
    return queue;
}

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(_mutex);
    _posted.push_back(std::move(fn));
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _posted.size();
}

MainThreadQueue::PumpId MainThreadQueue::addPump(std::function<void()> fn) {
    _pumps.push_back({_nextPump, std::move(fn)});
    return _nextPump++;
}

void MainThreadQueue::removePump(PumpId id) {
    std::erase_if(_pumps, [id](const Pump& p) { return p.id == id; });
}

void MainThreadQueue::runFrame() {
    // The id list is kept between frames (a nested call makes its own), so a steady frame allocates nothing.
    std::vector<PumpId> ids;
    ids.swap(_pumpIds);
    ids.clear();
    for (const Pump& p : _pumps) ids.push_back(p.id);
    for (PumpId id : ids) {
        auto it = std::find_if(_pumps.begin(), _pumps.end(), [id](const Pump& p) { return p.id == id; });
        if (it == _pumps.end()) continue;  // removed by an earlier pump
        auto fn = it->fn;                  // a copy: the pump may remove itself while running
        fn();
    }
    _pumpIds.swap(ids);
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_posted);
    }
    for (auto& fn : batch) fn();
}

void MainThreadQueue::resetForTests() {
    MainThreadQueue& q = instance();
    std::lock_guard lock(q._mutex);
    q._posted.clear();
    q._pumps.clear();
}

}  // namespace qorkit
