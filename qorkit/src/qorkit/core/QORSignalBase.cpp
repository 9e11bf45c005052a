// Linking, unlinking and clearing of a signal's connection list.
#include "qorkit/core/QORSignalBase.h"

namespace qorkit::core {

// Keeps the connections in order and repairs running emissions when the list changes. Disposing a
// linked slot goes through _unlink, which moves every frame past it, so clear leaves a running
// walk nothing to go on to. The destructor then marks the frames, so that an emission returns
// without touching the dead signal.
QORSignalBase::~QORSignalBase() {
    clear();
    for (EmitFrame* f = _frames; f; f = f->outer) f->signalGone = true;
}

void QORSignalBase::_append(const QORSignalConnection& c) {
    auto* s = const_cast<detail::SignalSlot*>(static_cast<const detail::SignalSlot*>(c._slotId()));
    s->linked = true;
    if (_head) {
        _tail->next = s;
        _tail = s;
    } else {
        _head = _tail = s;
    }
}

// Only unlinks: the slot goes back to the pool when the connection is disposed.
void QORSignalBase::disconnect(const QORSignalConnection& connection) {
    if (!connection.get_active() || connection.get_signal() != this) return;
    auto* s = const_cast<detail::SignalSlot*>(static_cast<const detail::SignalSlot*>(connection._slotId()));
    _unlink(s);
}

void QORSignalBase::_unlink(detail::SignalSlot* slot) {
    if (!_head || !slot) return;
    detail::SignalSlot* prev = nullptr;
    detail::SignalSlot* s = _head;
    while (s && s != slot) {
        prev = s;
        s = s->next;
    }
    if (!s) return;
    // With A, B, C linked and A running, unlinking A sets resume to B; unlinking B then moves
    // resume to C.
    for (EmitFrame* f = _frames; f; f = f->outer) {
        if (f->current == s) {
            f->current = nullptr;
            f->resume = s->next;
        } else if (!f->current && f->resume == s) {
            f->resume = s->next;
        }
    }
    if (prev) {
        prev->next = s->next;
        if (_tail == s) _tail = prev;
    } else {
        _head = s->next;
        if (!_head) _tail = nullptr;
    }
    s->next = nullptr;
    s->linked = false;
}

void QORSignalBase::clear() {
    detail::SignalSlot* s = _head;
    while (s) {
        // Read before the disposal, which overwrites the slot's next.
        detail::SignalSlot* next = s->next;
        QORSignalConnection::_disposeSlot(s);
        s = next;
    }
    _head = _tail = nullptr;
}

}  // namespace qorkit::core
