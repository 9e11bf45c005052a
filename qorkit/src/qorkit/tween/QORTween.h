// The tween manager a world owns: runs its property tweens in creation order once per world
// update, fires their completion callbacks and recycles them through a pool, so steady-state
// tweening allocates nothing.
#pragma once

#include "qorkit/support/QORPool.h"
#include "qorkit/tween/QORPropertyTween.h"
#include "qorkit/tween/TweenObjectCounts.h"

namespace qorkit::tween {

class QORTween : public RefCounted {
public:
    support::QORPool<QORPropertyTween> _propertyTweenPool{50, true};
    QORPropertyTween* _lastTween = nullptr;
    QORPropertyTween* _firstTween = nullptr;

    QORTween() = default;
    ~QORTween() override;

    // A new running tween; an earlier tween of the same object and property that would still run
    // when this one starts is removed without its callback. Throws when the property does not exist.
    PropertyTweenHandle tweenProperty(RefCounted* object, const std::string& property, double fromValue,
                                      double toValue, double duration, double delay = 0, Easing easing = {},
                                      std::optional<TweenRepeat> repeatType = std::nullopt, int repeatCount = 0,
                                      const std::string& name = {}, Func<void()> onComplete = {},
                                      RefCounted* owner = nullptr);
    void update(double dt);
    // Only unlinks: no callback, no clearing, no pooling.
    void removeTween(QORPropertyTween* tween);
    // Removes (last created first) the running tweens on `object` (or owned by it with matchOwner);
    // with a tween given, only those of its property that would outlast its start.
    void removeTweensForObject(RefCounted* object, QORPropertyTween* tween = nullptr, bool callOnComplete = false,
                               bool matchOwner = false);
    // Clears every running tween without callbacks.
    void dispose();

private:
    // False when the tween is not in this manager's list.
    bool _unlink(QORPropertyTween* t);
    void _recycle(QORPropertyTween* t, bool callOnComplete);

    // Where each walk under way (update forward, removal backward, possibly nested through
    // callbacks) goes next; moved on when that tween is unlinked, so a callback that removes it
    // cannot make a walk continue on a recycled tween.
    struct _Cursor {
        // Popped again by the destructor; GCC cannot see that a cursor never outlives its scope.
#if !defined(__clang__)  // clang has no such warning
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit _Cursor(QORTween& tween) : outer(tween._cursors), _tween(tween) { tween._cursors = this; }
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        ~_Cursor() { _tween._cursors = outer; }
        _Cursor(const _Cursor&) = delete;
        _Cursor& operator=(const _Cursor&) = delete;
        QORPropertyTween* forward = nullptr;
        QORPropertyTween* backward = nullptr;
        _Cursor* outer;
        QORTween& _tween;
    };
    _Cursor* _cursors = nullptr;
    // Running tweens per tweened object: replacing needs no walk for an object without any.
    TweenObjectCounts _counts;
};

}  // namespace qorkit::tween
