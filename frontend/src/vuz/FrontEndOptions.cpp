/*
 * Reads values out of the options record by key; a value of the wrong kind gives an empty result,
 * not an error, and flag goes through truthy, which settles every kind as yes or no.
 */
#include "vuz/FrontEndOptions.h"

#include "kqcore/net/RecordValue.h"
#include "vuz/VuzDelegate.h"

namespace vuz {

using qorkit::Dynamic;

std::optional<std::string> FrontEndOptions::text(const Dynamic& options, std::string_view key) {
    Dynamic v = options.get(key);
    if (!v.isString() && !v.isNumber()) return std::nullopt;
    return kqcore::net::RecordValue::text(v);
}

bool FrontEndOptions::truthy(const Dynamic& v) {
    switch (v.kind()) {
        case Dynamic::Kind::Undefined:
        case Dynamic::Kind::Null: return false;
        case Dynamic::Kind::Bool: return v.asBool();
        case Dynamic::Kind::Int:
        case Dynamic::Kind::Int64: return v.asInt64() != 0;
        // A fraction between -1 and 1 counts as false: 0.9 and -0.5 do, 1.0 and -1.5 do not. NaN
        // fails both comparisons and so is false too.
        case Dynamic::Kind::Float: {
            double d = v.asFloat();
            return d >= 1 || d <= -1;  // the integer part is not zero
        }
        case Dynamic::Kind::String: return !v.asString().empty();
        default: return true;
    }
}

bool FrontEndOptions::flag(const Dynamic& options, std::string_view key) { return truthy(options.get(key)); }

Dynamic FrontEndOptions::record(const Dynamic& options, std::string_view key) {
    Dynamic v = options.get(key);
    return v.isObject() ? v : Dynamic::undefined();
}

Dynamic FrontEndOptions::function(const Dynamic& options, std::string_view key) {
    Dynamic v = options.get(key);
    return v.isFunction() ? v : Dynamic::undefined();
}

// The cast yields null for an object that is no VuzDelegate. The raw pointer holds no reference,
// so something else must keep the delegate alive.
VuzDelegate* FrontEndOptions::delegate(const Dynamic& options) {
    return dynamic_cast<VuzDelegate*>(options.get(DELEGATE).asRef().get());
}

}  // namespace vuz
