// Property tween: the property is found once, at init, in the target class's registered table of
// named numeric properties; every update then writes through the cached accessor.
#include "qorkit/tween/QORPropertyTween.h"

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/PropertyTable.h"

#include <cmath>
#include <limits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace qorkit::tween {

namespace {

using Property = PropertyTable::Property;

// Tables by run-time type, so that starting a tween does not build the class name each time.
const PropertyTable* tableOf(const RefCounted& object) {
    static std::unordered_map<std::type_index, const PropertyTable*> cache;
    std::type_index type(typeid(object));
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    const ClassRegistry& registry = ClassRegistry::instance();
    const PropertyTable* table = registry.propertyTable(registry.nameOf(object));
    if (table) cache.emplace(type, table);
    return table;
}

const Property* findProperty(const RefCounted* object, const std::string& name) {
    if (!object) return nullptr;
    const PropertyTable* table = tableOf(*object);
    return table ? table->find(name) : nullptr;
}

}  // namespace

void QORPropertyTween::init(RefCounted* obj, const std::string& prop, double from, double to, double dur,
                            double del, Easing ease, std::optional<TweenRepeat> repeat, int count,
                            const std::string& tweenName, Func<void()> callback, RefCounted* own) {
    const Property* accessor = findProperty(obj, prop);
    if (!accessor || !accessor->get) throw Error("Trying to tween non-existent property " + prop);
    _accessor = accessor;
    object = obj;
    owner = own;
    // An object that lives inside another (refCount 0) is kept alive through its owner.
    if (obj->refCount() > 0) _keepObject = Ref<RefCounted>(obj);
    if (own && own->refCount() > 0) _keepOwner = Ref<RefCounted>(own);
    fromValue = from;
    property = prop;
    toValue = to;
    easing = ease ? std::move(ease) : Easing(easeDefault);
    duration = dur;
    delay = del;
    repeatType = repeat;
    repeatCount = count == 0 ? 1 : count;
    name = tweenName;
    onComplete = std::move(callback);
    fullDuration = dur * (count + 1) + del;
}

void QORPropertyTween::deInit() {
    recycle();
    _timeElapsed = 0;
    property.clear();
    object = nullptr;
    owner = nullptr;
    _accessor = nullptr;
    _keepObject.reset();
    _keepOwner.reset();
    easing = nullptr;
    name.clear();
    onComplete = nullptr;
    nextTween = nullptr;
    previousTween = nullptr;
    fromValue = toValue = duration = delay = 0;
    repeatType = TweenRepeat::None;
    repeatCount = 0;
    complete = false;
}

void QORPropertyTween::update(double dt) {
    if (complete || !_accessor) return;
    _timeElapsed += dt;
    if (!(_timeElapsed >= delay)) return;
    if (fromValue == -std::numeric_limits<double>::infinity()) fromValue = _read();
    double r = (_timeElapsed - delay) / duration;
    double c = std::trunc(r);
    double f = 0;
    bool timed = duration > 0;
    if (!timed || c >= repeatCount) {
        // The last cycle ends here; without a positive duration at once, at the end of the last cycle.
        complete = true;
        c = (timed ? c : repeatCount) - 1;
        f = 1;
    } else {
        f = easing(r - c);
    }
    if (repeatType == TweenRepeat::YoYo && c >= 0 && std::fmod(c, 2) == 1) f = 1 - f;
    _write(fromValue + (toValue - fromValue) * f);
}

double QORPropertyTween::_read() const { return _accessor->get(*object); }

void QORPropertyTween::_write(double value) const {
    if (_accessor->set) _accessor->set(*object, value);
}

}  // namespace qorkit::tween
