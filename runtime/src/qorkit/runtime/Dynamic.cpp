/*
 * Implements a value that holds one of several kinds in a variant, and the ordered key-value
 * object behind its object kind. Scalars and strings sit in the value itself, while arrays,
 * objects and functions sit behind a Ref, so copies of a Dynamic share them and a change through
 * one copy shows in the others. Strict accessors throw through _wrongKind, whereas the reading
 * lookups answer with an empty result. DynamicObject keeps its entries in insertion order and adds
 * an index once it has grown to kIndexFrom entries.
 */
#include "qorkit/runtime/Dynamic.h"

#include "qorkit/runtime/Error.h"

#include <cmath>

namespace qorkit {

Dynamic::Dynamic(Array elements) : _v(nullptr) {
    Ref<DynamicArray> a = make<DynamicArray>();
    a->items = std::move(elements);
    _v = std::move(a);
}

Dynamic::Dynamic(Function fn) : _v(nullptr) {
    Ref<DynamicFunction> f = make<DynamicFunction>();
    f->fn = std::move(fn);
    _v = std::move(f);
}

Dynamic Dynamic::array(std::initializer_list<Dynamic> elements) { return Dynamic(Array(elements)); }

Dynamic Dynamic::object(std::initializer_list<Entry> entries) {
    Ref<DynamicObject> o = make<DynamicObject>();
    // Goes through set, so a repeated key keeps its first position and takes the last value.
    for (const Entry& e : entries) o->set(e.first, e.second);
    Dynamic d;
    d._v = std::move(o);
    return d;
}

const char* Dynamic::kindName(Kind k) noexcept {
    // Indexed by the Kind value, so the order must follow the enum.
    static const char* const names[] = {"undefined", "null",   "bool",   "int",      "int64",
                                        "float",     "string", "array",  "object",   "function", "reference"};
    return names[static_cast<int>(k)];
}

// It always throws, which is why accessors can end with it and return nothing.
void Dynamic::_wrongKind(const char* wanted) const {
    throw Error(std::string("Dynamic: expected ") + wanted + ", found " + kindName(kind()));
}

bool Dynamic::asBool() const {
    if (auto* b = std::get_if<bool>(&_v)) return *b;
    _wrongKind("bool");
}

int32_t Dynamic::asInt() const {
    switch (kind()) {
        case Kind::Int: return std::get<int32_t>(_v);
        // Keeps the low 32 bits: 4294967297 becomes 1.
        case Kind::Int64: return static_cast<int32_t>(static_cast<uint32_t>(std::get<int64_t>(_v)));
        case Kind::Float: {
            double d = std::get<double>(_v);
            // Out-of-range doubles have no defined conversion; wrap through 64 bits like the runtime.
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
            // Truncates toward zero, then wraps: 3e9 becomes -1294967296, and -1.5 becomes -1. NaN
            // and infinities have already given 0.
            return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(d)));
        }
        default: _wrongKind("number");
    }
}

int64_t Dynamic::asInt64() const {
    switch (kind()) {
        case Kind::Int: return std::get<int32_t>(_v);
        case Kind::Int64: return std::get<int64_t>(_v);
        case Kind::Float: {
            double d = std::get<double>(_v);
            // 9.2e18 lies a little below the int64 limit of about 9.223e18, so the cast that
            // follows is always in range; the few representable values between the two also give
            // 0.
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
            return static_cast<int64_t>(d);
        }
        default: _wrongKind("number");
    }
}

double Dynamic::asFloat() const {
    switch (kind()) {
        case Kind::Int: return std::get<int32_t>(_v);
        // Above 2^53 not every integer fits a double: 9007199254740993 becomes 9007199254740992.
        case Kind::Int64: return static_cast<double>(std::get<int64_t>(_v));
        case Kind::Float: return std::get<double>(_v);
        default: _wrongKind("number");
    }
}

const std::string& Dynamic::asString() const {
    if (auto* s = std::get_if<std::string>(&_v)) return *s;
    _wrongKind("string");
}

// const covers the Dynamic, not the shared array: the caller gets the live items and may change
// them.
Dynamic::Array& Dynamic::asArray() const {
    if (auto* a = std::get_if<Ref<DynamicArray>>(&_v)) return (*a)->items;
    _wrongKind("array");
}

DynamicObject& Dynamic::asObject() const {
    if (auto* o = std::get_if<Ref<DynamicObject>>(&_v)) return **o;
    _wrongKind("object");
}

const Dynamic::Function& Dynamic::asFunction() const {
    if (auto* f = std::get_if<Ref<DynamicFunction>>(&_v)) return (*f)->fn;
    _wrongKind("function");
}

Dynamic Dynamic::call(const std::vector<Dynamic>& args) const {
    auto* f = std::get_if<Ref<DynamicFunction>>(&_v);
    // A value of another kind and an empty function raise the same error.
    if (!f || !(*f)->fn) throw Error::nullFunctionPointer();
    // Hold the function while it runs: it may drop the last other reference to itself.
    Ref<DynamicFunction> keep = *f;
    return keep->fn(args);
}

bool Dynamic::has(std::string_view key) const {
    auto* o = std::get_if<Ref<DynamicObject>>(&_v);
    return o && (*o)->has(key);
}

// A missing key and a value that is not an object both read as undefined; set and remove throw on
// the latter.
Dynamic Dynamic::get(std::string_view key) const {
    if (auto* o = std::get_if<Ref<DynamicObject>>(&_v)) {
        if (const Dynamic* v = (*o)->find(key)) return *v;
    }
    return undefined();
}

void Dynamic::set(std::string_view key, Dynamic value) const { asObject().set(key, std::move(value)); }

bool Dynamic::remove(std::string_view key) const { return asObject().remove(key); }

std::vector<std::string> Dynamic::keys() const {
    if (auto* o = std::get_if<Ref<DynamicObject>>(&_v)) return (*o)->keys();
    return {};
}

Dynamic Dynamic::get(std::size_t index) const {
    if (auto* a = std::get_if<Ref<DynamicArray>>(&_v)) {
        // Reading past the end, or from a value that is not an array, gives a default Dynamic and
        // never grows the array.
        if (index < (*a)->items.size()) return (*a)->items[index];
    }
    return Dynamic();
}

void Dynamic::set(std::size_t index, Dynamic value) const {
    Array& items = asArray();
    // Fills the gap with default values: setting index 4 of a 2-element array makes its size 5.
    if (index >= items.size()) items.resize(index + 1);
    items[index] = std::move(value);
}

void Dynamic::push(Dynamic value) const { asArray().push_back(std::move(value)); }

void Dynamic::removeAt(std::size_t index) const {
    Array& items = asArray();
    // An index past the end is ignored, though a value that is not an array has already thrown.
    if (index < items.size()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

// Counts elements or entries; for other kinds, strings included, it is 0.
std::size_t Dynamic::size() const noexcept {
    if (auto* a = std::get_if<Ref<DynamicArray>>(&_v)) return (*a)->items.size();
    if (auto* o = std::get_if<Ref<DynamicObject>>(&_v)) return (*o)->size();
    return 0;
}

Dynamic Dynamic::shallowCopy() const {
    // Copies the element list into a new array, but nested arrays and objects are still shared
    // with the source.
    if (auto* a = std::get_if<Ref<DynamicArray>>(&_v)) return Dynamic(Array((*a)->items));
    if (auto* o = std::get_if<Ref<DynamicObject>>(&_v)) {
        Ref<DynamicObject> copy = make<DynamicObject>();
        *copy = **o;
        Dynamic d;
        d._v = std::move(copy);
        return d;
    }
    return *this;
}

bool Dynamic::sameAs(const Dynamic& other) const noexcept {
    if (isNumber() && other.isNumber()) {
        // One float operand makes this a comparison of doubles, so int 1 is the same as float 1.0,
        // and NaN is not the same as itself.
        if (isFloat() || other.isFloat()) return asFloat() == other.asFloat();
        return asInt64() == other.asInt64();
    }
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null: return true;
        case Kind::Bool: return std::get<bool>(_v) == std::get<bool>(other._v);
        case Kind::String: return std::get<std::string>(_v) == std::get<std::string>(other._v);
        // From here on the Refs are compared, so two arrays with equal contents are not the same.
        case Kind::Array: return std::get<Ref<DynamicArray>>(_v) == std::get<Ref<DynamicArray>>(other._v);
        case Kind::Object: return std::get<Ref<DynamicObject>>(_v) == std::get<Ref<DynamicObject>>(other._v);
        case Kind::Function:
            return std::get<Ref<DynamicFunction>>(_v) == std::get<Ref<DynamicFunction>>(other._v);
        case Kind::Ref: return std::get<Ref<RefCounted>>(_v) == std::get<Ref<RefCounted>>(other._v);
        default: return false;
    }
}

bool Dynamic::operator==(const Dynamic& other) const {
    // Settles numbers, scalars and shared references at once; only distinct arrays and objects go
    // on to a comparison by content. An array holding NaN therefore equals itself but not its
    // shallow copy.
    if (sameAs(other)) return true;
    if (kind() != other.kind()) return false;
    if (isArray()) {
        const Array& a = asArray();
        const Array& b = other.asArray();
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(a[i] == b[i])) return false;
        }
        return true;
    }
    if (isObject()) {
        const DynamicObject& a = asObject();
        const DynamicObject& b = other.asObject();
        if (a.size() != b.size()) return false;
        // Order does not matter: with equal sizes and unique keys, finding each key of one in the
        // other is enough.
        for (const Entry& e : a) {
            const Dynamic* v = b.find(e.first);
            if (!v || !(e.second == *v)) return false;
        }
        return true;
    }
    return false;
}

// DynamicObject

std::ptrdiff_t DynamicObject::_position(std::string_view key) const {
    // An empty index means the object is small and is scanned. A non-empty one must list every
    // entry at its current position, since it is trusted without a scan.
    if (!_index.empty()) {
        auto it = _index.find(key);
        return it == _index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

const Dynamic* DynamicObject::find(std::string_view key) const {
    std::ptrdiff_t i = _position(key);
    // Points into the entry list, so adding or removing a key can invalidate it.
    return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
}

Dynamic* DynamicObject::find(std::string_view key) {
    std::ptrdiff_t i = _position(key);
    return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
}

void DynamicObject::set(std::string_view key, Dynamic value) {
    if (Dynamic* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    _entries.emplace_back(std::string(key), std::move(value));
    // `key` may have pointed into an entry that just moved; use the stored copy.
    if (!_index.empty()) _index.emplace(_entries.back().first, _entries.size() - 1);
    else if (_entries.size() >= kIndexFrom) _reindex();
}

bool DynamicObject::remove(std::string_view key) {
    std::ptrdiff_t i = _position(key);
    if (i < 0) return false;
    _entries.erase(_entries.begin() + i);
    // Erasing shifts the later entries down by one, which makes their indexed positions stale.
    if (!_index.empty()) _reindex();
    return true;
}

void DynamicObject::_reindex() {
    _index.clear();
    // Below the threshold the index stays empty, which sends _position back to the scan.
    if (_entries.size() < kIndexFrom) return;
    for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
}

std::vector<std::string> DynamicObject::keys() const {
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const Entry& e : _entries) out.push_back(e.first);
    return out;
}

}  // namespace qorkit
