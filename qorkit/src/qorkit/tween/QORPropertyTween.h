// One running animation of a named numeric property of an object, with delay, repeat cycles and a
// completion callback. Tweens are pooled by their manager (QORTween); hold them through
// PropertyTweenHandle, which turns empty once the tween is cleared (deInit) for reuse.
#pragma once

#include "qorkit/runtime/PropertyTable.h"
#include "qorkit/runtime/Recyclable.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/TweenRepeat.h"

#include <optional>
#include <string>

namespace qorkit::tween {

class QORPropertyTween : public Recyclable {
public:
    std::string tweenProperty;
    double _timeElapsed = 0;
    std::string property;
    // The tweened object and the optional second removal key; both kept alive while the tween runs
    // (the object only when it is reference managed, otherwise through its owner).
    RefCounted* object = nullptr;
    RefCounted* owner = nullptr;
    // Negative infinity: the property's own value when the delay has passed.
    double fromValue = 0;
    double toValue = 0;
    double duration = 0;
    double delay = 0;
    Easing easing;
    std::optional<TweenRepeat> repeatType = TweenRepeat::None;
    int repeatCount = 0;
    std::string name;
    Func<void()> onComplete;
    bool complete = false;
    QORPropertyTween* nextTween = nullptr;
    QORPropertyTween* previousTween = nullptr;
    double fullDuration = 0;

    QORPropertyTween() = default;

    // Throws "Trying to tween non-existent property <name>" when the object has no such numeric
    // property; nothing of the tween changes then. The tween must be cleared (new or deInit) first.
    void init(RefCounted* object, const std::string& property, double fromValue, double toValue,
              double duration, double delay, Easing easing, std::optional<TweenRepeat> repeatType,
              int repeatCount, const std::string& name, Func<void()> onComplete, RefCounted* owner);
    void deInit();
    void update(double dt);

    double get_timeUntilStart() const {
        double t = delay - _timeElapsed;
        return t > 0 ? t : 0;
    }
    double get_timeUntilComplete() const { return fullDuration - _timeElapsed; }

    static double easeDefault(double t) { return t; }

private:
    double _read() const;
    void _write(double value) const;

    Ref<RefCounted> _keepObject;
    Ref<RefCounted> _keepOwner;
    const PropertyTable::Property* _accessor = nullptr;
};

// A reference to a pooled tween that turns empty once the tween is cleared for reuse.
using PropertyTweenHandle = RecycledHandle<QORPropertyTween>;


}  // namespace qorkit::tween
