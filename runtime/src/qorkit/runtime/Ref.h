// Intrusive, non-atomic reference counting for the engine's shared objects (one thread only).
// A Ref<T> can be made from a raw `this`; Weak<T> observes without owning; make<T>() runs two-phase
// construction (default constructor, then the virtual init(...) that holds the documented body).
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace qorkit {

class RefCounted;

namespace detail {
// Shared by a target and its weak handles; outlives the target while weak handles remain.
struct WeakBlock {
    RefCounted* target = nullptr;
    int weakCount = 0;
};
// Gives up one weak handle's share of the block, freeing it when it was the last share of a gone
// target. Out of line: inlined into code that copies and drops handles, the free made an optimiser
// see a use of a freed block on paths the count rules out.
void releaseWeak(WeakBlock* block) noexcept;
}  // namespace detail

class RefCounted {
public:
    RefCounted() = default;
    // A copy is a new object: it starts with no owners and no weak handles.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted();

    void retain() const noexcept { ++_refCount; }
    void release() const noexcept {
        if (--_refCount == 0) delete this;
    }
    int refCount() const noexcept { return _refCount; }

    detail::WeakBlock* _weakBlock() const;

private:
    mutable int _refCount = 0;
    mutable detail::WeakBlock* _weak = nullptr;
};

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : _p(p) { if (_p) _p->retain(); }
    Ref(const Ref& o) noexcept : Ref(o._p) {}
    Ref(Ref&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : Ref(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : _p(o.detach()) {}
    ~Ref() { if (_p) _p->release(); }

    Ref& operator=(Ref o) noexcept { std::swap(_p, o._p); return *this; }

    T* get() const noexcept { return _p; }
    T* operator->() const noexcept { return _p; }
    T& operator*() const noexcept { return *_p; }
    explicit operator bool() const noexcept { return _p != nullptr; }
    void reset() noexcept { Ref().swapWith(*this); }
    // Gives up ownership without releasing; used by converting moves.
    T* detach() noexcept { return std::exchange(_p, nullptr); }

    template <class U> bool operator==(const Ref<U>& o) const noexcept { return _p == o.get(); }
    bool operator==(std::nullptr_t) const noexcept { return _p == nullptr; }
    bool operator==(const T* o) const noexcept { return _p == o; }

private:
    void swapWith(Ref& o) noexcept { std::swap(_p, o._p); }
    T* _p = nullptr;
};

// Runtime-checked downcast; empty when the object is not a U.
template <class U, class T>
Ref<U> cast(const Ref<T>& r) noexcept { return Ref<U>(dynamic_cast<U*>(r.get())); }

// A non-owning handle that turns empty when its target is destroyed.
template <class T>
class Weak {
public:
    Weak() noexcept = default;
    Weak(const T* p) { assign(p); }
    Weak(const Ref<T>& r) { assign(r.get()); }
    Weak(const Weak& o) noexcept : _block(o._block), _p(o._p) { if (_block) ++_block->weakCount; }
    Weak& operator=(Weak o) noexcept { std::swap(_block, o._block); std::swap(_p, o._p); return *this; }
    ~Weak() { drop(); }

    // An owning reference, or empty when the target is gone.
    Ref<T> lock() const noexcept { return expired() ? Ref<T>() : Ref<T>(_p); }
    // The raw target, or null when it is gone; valid only while something else owns it.
    T* get() const noexcept { return expired() ? nullptr : _p; }
    bool expired() const noexcept { return !_block || !_block->target; }

private:
    void assign(const T* p) {
        if (!p) return;
        _block = p->_weakBlock();
        ++_block->weakCount;
        _p = const_cast<T*>(p);
    }
    void drop() noexcept {
        if (_block) detail::releaseWeak(_block);
        _block = nullptr;
        _p = nullptr;
    }
    detail::WeakBlock* _block = nullptr;
    T* _p = nullptr;
};

// Creates a T and runs its two-phase construction: when T has an init(args...), the object is
// default-constructed and init is called (virtual, so a subclass's override runs); otherwise
// the arguments go to the constructor. If init throws, the object is freed.
template <class T, class... A>
Ref<T> make(A&&... args) {
    if constexpr (requires(T* p) { p->init(std::forward<A>(args)...); }) {
        Ref<T> r(new T());
        r->init(std::forward<A>(args)...);
        return r;
    } else {
        return Ref<T>(new T(std::forward<A>(args)...));
    }
}

}  // namespace qorkit
