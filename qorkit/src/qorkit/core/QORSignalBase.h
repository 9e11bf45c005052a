// The untyped part of every signal: an ordered singly linked list of pooled connection slots.
// Emission walks the list oldest first; connections made during an emission are called in it,
// connections disposed during it are skipped, and a listener may dispose its own connection or
// clear (even destroy) the signal without the walk running into the free list.
#pragma once

#include "qorkit/core/QORSignalConnection.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::core {

// Reference counted only so that a signal can be made by name (see QORSignalClasses.cpp); signals
// held as members are used as plain values.
class QORSignalBase : public RefCounted {
public:
    QORSignalBase() = default;
    QORSignalBase(const QORSignalBase&) = delete;
    QORSignalBase& operator=(const QORSignalBase&) = delete;
    // Disposes every connection still linked.
    virtual ~QORSignalBase();

    // Unlinks the connection from this signal; nothing for a null, disposed or foreign connection.
    void disconnect(const QORSignalConnection& connection);
    // Disposes every connection and empties the list.
    void clear();
    bool get_hasConnections() const noexcept { return _head != nullptr; }

    // Called by the slot's dispose: unlinks it by identity.
    void _unlink(detail::SignalSlot* slot);

protected:
    // Links a connection made for the listener at the tail; an empty listener gives a connection
    // that is not linked.
    template <class F>
    QORSignalConnection baseConnect(F&& listener) {
        bool empty = !listener;
        QORSignalConnection c = QORSignalConnection::get(this, std::forward<F>(listener));
        if (!empty) _append(c);
        return c;
    }

    // One running emission. Frames form a stack on the signal so that unlinking keeps every walk on
    // a live connection.
    struct EmitFrame {
        EmitFrame* outer = nullptr;
        detail::SignalSlot* current = nullptr;  // being called; null once it was unlinked
        detail::SignalSlot* resume = nullptr;   // where to go on when `current` was unlinked
        bool signalGone = false;
    };

    template <class Fn, class... A>
    void emitAs(A&&... args) {
        EmitFrame frame;
        frame.outer = _frames;
        // The frame is popped again by `unwind` below before it goes out of scope; GCC cannot see that.
#if !defined(__clang__)  // clang has no such warning
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        _frames = &frame;
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        // Pops the frame and ends the running call also when a listener throws, so that no
        // dangling frame stays on the signal and a disposed slot still returns to the pool.
        struct Unwind {
            QORSignalBase* signal;
            EmitFrame& frame;
            detail::SignalSlot* calling = nullptr;
            ~Unwind() {
                if (calling) endCall(calling);
                if (!frame.signalGone) signal->_frames = frame.outer;
            }
        } unwind{this, frame};
        detail::SignalSlot* s = _head;
        while (s) {
            frame.current = s;
            // A running slot is not recycled, so its listener stays intact while it runs.
            ++s->running;
            unwind.calling = s;
            (*s->listenerAs<Fn>())(args...);
            unwind.calling = nullptr;
            endCall(s);
            if (frame.signalGone) return;
            s = frame.current ? frame.current->next : frame.resume;
        }
    }

private:
    void _append(const QORSignalConnection& c);
    static void endCall(detail::SignalSlot* s) {
        if (--s->running == 0 && s->releasePending) QORSignalConnection::_release(s);
    }

    detail::SignalSlot* _head = nullptr;
    detail::SignalSlot* _tail = nullptr;
    EmitFrame* _frames = nullptr;
};

}  // namespace qorkit::core
