// A handle to one listener of a signal. Connections live in one process-wide pool shared by all
// signals: disposing a connection puts its slot on the free list, from which later connects of any
// signal take it. A handle remembers the slot's generation, so once the slot is disposed (and perhaps
// reused) the old handle sees it as gone: a second dispose does nothing and cannot free a slot twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

namespace qorkit::core {

class QORSignalBase;

namespace detail {

// One pooled slot. The listener is a std::function of the signal's own signature, kept in
// storage sized for any std::function, so slots can move between signals of every type.
struct SignalSlot {
    using Storage = std::function<void()>;

    QORSignalBase* signal = nullptr;
    SignalSlot* next = nullptr;
    std::uint32_t generation = 0;
    int running = 0;              // calls of this listener in progress
    bool releasePending = false;  // disposed while running: freed when the last call returns
    bool linked = false;          // in its signal's list
    bool hasListener = false;
    void (*destroyListener)(void*) = nullptr;
    alignas(Storage) unsigned char listener[sizeof(Storage)];

    template <class F>
    F* listenerAs() { return std::launder(reinterpret_cast<F*>(listener)); }

    template <class F>
    void setListener(F&& fn) {
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= sizeof(Storage) && alignof(Fn) <= alignof(Storage));
        clearListener();
        if (!fn) return;
        new (listener) Fn(std::forward<F>(fn));
        destroyListener = [](void* p) { static_cast<Fn*>(p)->~Fn(); };
        hasListener = true;
    }
    void clearListener() {
        if (!hasListener) return;
        hasListener = false;
        destroyListener(listener);
        destroyListener = nullptr;
    }
};

}  // namespace detail

class QORSignalConnection {
public:
    QORSignalConnection() = default;

    // Takes a slot from the free list (or makes one) for this signal and listener; the slot is not
    // linked into the signal's list here.
    template <class F>
    static QORSignalConnection get(QORSignalBase* signal, F&& listener) {
        detail::SignalSlot* s = _take();
        s->signal = signal;
        s->next = nullptr;
        s->setListener(std::forward<F>(listener));
        return QORSignalConnection(s);
    }

    // Unlinks the connection from its signal, drops the listener and returns the slot to the free
    // list. Does nothing when this handle's slot was already disposed.
    void dispose();

    // False once the connection has been disposed (through any handle or its signal's clear).
    bool get_active() const noexcept { return _slot && _slot->generation == _generation; }
    // The signal this connection belongs to, or null once disposed.
    QORSignalBase* get_signal() const noexcept { return get_active() ? _slot->signal : nullptr; }
    bool get_hasListener() const noexcept { return get_active() && _slot->hasListener; }

    // The slot behind the handle, whatever its state (tests compare slots to see reuse).
    const void* _slotId() const noexcept { return _slot; }
    // Head of the free list, or null when it is empty.
    static const void* _poolHead();
    // Number of slots ever made (grows only when the free list is empty).
    static std::size_t _slotsMade();

    explicit QORSignalConnection(detail::SignalSlot* s) noexcept : _slot(s), _generation(s->generation) {}

    // The pool operations shared with the signals.
    static detail::SignalSlot* _take();
    // Unlinks and invalidates a slot; it joins the free list at once, or when its running call ends.
    static void _disposeSlot(detail::SignalSlot* s);
    static void _release(detail::SignalSlot* s);

private:
    detail::SignalSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

}  // namespace qorkit::core
