// The process-wide pool of connection slots and its free list.
#include "qorkit/core/QORSignalConnection.h"

#include <deque>

#include "qorkit/core/QORSignalBase.h"

namespace qorkit::core {

namespace {
// Hands out slots, reusing released ones last in, first out, and takes them back once no call is
// running in them.
struct Pool {
    std::deque<detail::SignalSlot> slots;  // never shrinks, so handles always point at a slot
    detail::SignalSlot* freeHead = nullptr;
};
Pool& pool() {
    static Pool p;
    return p;
}
}  // namespace

detail::SignalSlot* QORSignalConnection::_take() {
    Pool& p = pool();
    if (detail::SignalSlot* s = p.freeHead) {
        p.freeHead = s->next;
        // _append relies on this: a new tail must not lead into the free list.
        s->next = nullptr;
        return s;
    }
    return &p.slots.emplace_back();
}

void QORSignalConnection::_disposeSlot(detail::SignalSlot* s) {
    if (s->linked) s->signal->_unlink(s);
    s->signal = nullptr;
    // Tells handles to the earlier use apart from the slot's next one.
    ++s->generation;
    if (s->running > 0) {
        // A listener is still running here; the end of its last call releases the slot.
        s->releasePending = true;
        return;
    }
    _release(s);
}

void QORSignalConnection::_release(detail::SignalSlot* s) {
    Pool& p = pool();
    s->releasePending = false;
    s->clearListener();
    s->next = p.freeHead;
    p.freeHead = s;
}

void QORSignalConnection::dispose() {
    if (!get_active()) return;
    _disposeSlot(_slot);
}

const void* QORSignalConnection::_poolHead() { return pool().freeHead; }

// Counts free slots as well as those in use.
std::size_t QORSignalConnection::_slotsMade() { return pool().slots.size(); }

}  // namespace qorkit::core
