// The value type for JSON-like trees and loosely typed records.
// A Dynamic is undefined (a missing field), null, bool, 32-bit int, 64-bit int, double, string, array,
// object, function or object reference. Arrays, objects and functions are shared by reference: copying a
// Dynamic copies the reference, shallowCopy() makes a new container. Objects keep insertion order.
// Reading a missing field gives undefined, which differs from a stored null.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qorkit {

class DynamicArray;
class DynamicObject;
class DynamicFunction;

class Dynamic {
public:
    enum class Kind { Undefined, Null, Bool, Int, Int64, Float, String, Array, Object, Function, Ref };
    using Function = std::function<Dynamic(const std::vector<Dynamic>&)>;
    using Array = std::vector<Dynamic>;
    using Entry = std::pair<std::string, Dynamic>;

    // Null (not undefined): a default Dynamic is a stored null.
    Dynamic() noexcept : _v(nullptr) {}
    Dynamic(std::nullptr_t) noexcept : _v(nullptr) {}
    Dynamic(bool b) noexcept : _v(b) {}
    // Any integer: kept as Int when it fits 32 bits, else Int64 (unsigned values above the
    // 64-bit signed range become doubles).
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Dynamic(T i) noexcept : _v(nullptr) { setInteger(i); }
    Dynamic(double d) noexcept : _v(d) {}
    Dynamic(float f) noexcept : _v(static_cast<double>(f)) {}
    Dynamic(const char* s) : _v(std::string(s ? s : "")) { if (!s) _v = nullptr; }
    Dynamic(std::string s) noexcept : _v(std::move(s)) {}
    Dynamic(std::string_view s) : _v(std::string(s)) {}
    // A new array holding these elements.
    Dynamic(Array elements);
    // An empty std::function gives a function value whose call throws "Null Function Pointer".
    Dynamic(Function fn);
    template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, Function> &&
                                            std::is_invocable_r_v<Dynamic, F&, const Array&>, int> = 0>
    Dynamic(F&& fn) : Dynamic(Function(std::forward<F>(fn))) {}
    // An object reference; an empty Ref gives null.
    template <class T, std::enable_if_t<std::is_base_of_v<RefCounted, T>, int> = 0>
    Dynamic(const Ref<T>& r) : _v(nullptr) { if (r) _v = Ref<RefCounted>(r.get()); }

    Dynamic(const Dynamic&);
    Dynamic(Dynamic&&) noexcept;
    // Lvalues only, so `d["key"] = v` on a temporary does not compile silently; use set().
    Dynamic& operator=(const Dynamic&) &;
    Dynamic& operator=(Dynamic&&) & noexcept;
    ~Dynamic();

    static Dynamic undefined() noexcept { Dynamic d; d._v = std::monostate{}; return d; }
    // The text, or null where there is none (an optional field written to a record).
    static Dynamic orNull(const std::optional<std::string>& s) { return s ? Dynamic(*s) : Dynamic(); }
    static Dynamic array(std::initializer_list<Dynamic> elements = {});
    static Dynamic object(std::initializer_list<Entry> entries = {});
    // Parses JSON text; throws qorkit::Error naming the line and column on bad input.
    static Dynamic parseJson(std::string_view text);

    // Compact JSON: integers and whole doubles without ".0", other doubles in the shortest form that
    // reads back the same, non-finite numbers as null. Undefined, function and reference values are
    // left out of objects and written as null in arrays. Throws qorkit::Error on nesting beyond 512.
    std::string toJson() const;

    // The runtime's text of the value: numbers as formatNumber gives them, "null" for null and
    // undefined, "true"/"false", strings as they are, arrays as "[a,b]", objects as "{ k => v, ... }".
    std::string toString() const;

    // Type tests.
    Kind kind() const noexcept { return static_cast<Kind>(_v.index()); }
    bool isUndefined() const noexcept { return kind() == Kind::Undefined; }
    bool isNull() const noexcept { return kind() == Kind::Null; }
    // Null or undefined: what the runtime's `== null` sees.
    bool isNullOrUndefined() const noexcept { return kind() <= Kind::Null; }
    bool isBool() const noexcept { return kind() == Kind::Bool; }
    bool isInt() const noexcept { return kind() == Kind::Int; }
    bool isInt64() const noexcept { return kind() == Kind::Int64; }
    bool isFloat() const noexcept { return kind() == Kind::Float; }
    bool isNumber() const noexcept { return kind() >= Kind::Int && kind() <= Kind::Float; }
    bool isString() const noexcept { return kind() == Kind::String; }
    bool isArray() const noexcept { return kind() == Kind::Array; }
    bool isObject() const noexcept { return kind() == Kind::Object; }
    bool isFunction() const noexcept { return kind() == Kind::Function; }
    bool isRef() const noexcept { return kind() == Kind::Ref; }
    static const char* kindName(Kind k) noexcept;

    // Accessors; each throws qorkit::Error when the value is of another kind. Numbers convert
    // among themselves (asInt truncates a double towards zero and wraps an Int64 to 32 bits).
    bool asBool() const;
    int32_t asInt() const;
    int64_t asInt64() const;
    double asFloat() const;
    const std::string& asString() const;
    Array& asArray() const;
    DynamicObject& asObject() const;
    const Function& asFunction() const;
    // The referenced object, or empty when this is not a reference or not a T.
    template <class T = RefCounted>
    Ref<T> asRef() const {
        if (auto* r = std::get_if<Ref<RefCounted>>(&_v)) return Ref<T>(dynamic_cast<T*>(r->get()));
        return Ref<T>();
    }

    // Calls a function value; throws "Null Function Pointer" when this is no function or an empty one.
    Dynamic call(const std::vector<Dynamic>& args = {}) const;

    // Objects. Reading a missing key (or reading a non-object) gives undefined; set() and remove()
    // throw on non-objects. Setting an existing key keeps its place in the order.
    bool has(std::string_view key) const;
    Dynamic get(std::string_view key) const;
    Dynamic operator[](std::string_view key) const { return get(key); }
    void set(std::string_view key, Dynamic value) const;
    bool remove(std::string_view key) const;
    std::vector<std::string> keys() const;

    // Arrays. Reading out of range gives null, as the runtime does; set() past the end grows the
    // array with nulls. push/set/removeAt throw on non-arrays.
    Dynamic get(std::size_t index) const;
    Dynamic operator[](std::size_t index) const { return get(index); }
    void set(std::size_t index, Dynamic value) const;
    void push(Dynamic value) const;
    void removeAt(std::size_t index) const;

    // Element count of an array or object; 0 for anything else.
    std::size_t size() const noexcept;
    // A new array or object holding the same element references; other values are returned as is.
    Dynamic shallowCopy() const;

    // Identity: containers, functions and references compare by address, other values by value
    // (numbers across kinds, so 3 is the same as 3.0). Null and undefined are distinct.
    bool sameAs(const Dynamic& other) const noexcept;
    // Deep structural equality (numbers across kinds; object key order ignored).
    bool operator==(const Dynamic& other) const;

private:
    using Storage = std::variant<std::monostate, std::nullptr_t, bool, int32_t, int64_t, double, std::string,
                                 Ref<DynamicArray>, Ref<DynamicObject>, Ref<DynamicFunction>, Ref<RefCounted>>;

    template <class T>
    void setInteger(T i) noexcept {
        if constexpr (std::is_signed_v<T>) {
            if (i >= INT32_MIN && i <= INT32_MAX) _v = static_cast<int32_t>(i);
            else _v = static_cast<int64_t>(i);
        } else {
            if (i <= static_cast<std::make_unsigned_t<int32_t>>(INT32_MAX)) _v = static_cast<int32_t>(i);
            else if (static_cast<unsigned long long>(i) <= static_cast<unsigned long long>(INT64_MAX))
                _v = static_cast<int64_t>(i);
            else _v = static_cast<double>(i);
        }
    }
    [[noreturn]] void _wrongKind(const char* wanted) const;

    Storage _v;
};

// The shared storage behind an object value: entries in insertion order, with an index for lookups
// once the object grows past a few keys.
class DynamicObject : public RefCounted {
public:
    using Entry = Dynamic::Entry;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Dynamic* find(std::string_view key) const;
    Dynamic* find(std::string_view key);
    void set(std::string_view key, Dynamic value);
    bool remove(std::string_view key);
    std::vector<std::string> keys() const;
    std::size_t size() const noexcept { return _entries.size(); }
    const std::vector<Entry>& entries() const noexcept { return _entries; }
    std::vector<Entry>::const_iterator begin() const noexcept { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const noexcept { return _entries.end(); }

private:
    static constexpr std::size_t kIndexFrom = 12;
    std::ptrdiff_t _position(std::string_view key) const;
    void _reindex();

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _index;  // empty while the object is small
};

class DynamicArray : public RefCounted {
public:
    Dynamic::Array items;
};

class DynamicFunction : public RefCounted {
public:
    Dynamic::Function fn;
};

// For logs and test failure messages: the JSON text, or "undefined".
std::ostream& operator<<(std::ostream& out, const Dynamic& value);

inline Dynamic::Dynamic(const Dynamic&) = default;
inline Dynamic::Dynamic(Dynamic&&) noexcept = default;
inline Dynamic& Dynamic::operator=(const Dynamic&) & = default;
inline Dynamic& Dynamic::operator=(Dynamic&&) & noexcept = default;
inline Dynamic::~Dynamic() = default;

}  // namespace qorkit
