#include "kqcore/net/RecordValue.h"

#include "qorkit/runtime/NumberFormat.h"

namespace kqcore::net {

using qorkit::Dynamic;

// Read in place: a copy of the value would copy its text, an allocation on every look at a name.
const Dynamic* RecordValue::_field(const Dynamic& record, std::string_view key) {
    return record.isObject() ? record.asObject().find(key) : nullptr;
}

bool RecordValue::isSet(const Dynamic& record, std::string_view key) {
    const Dynamic* value = _field(record, key);
    return value && !value->isNullOrUndefined();
}

Dynamic RecordValue::get(const Dynamic& record, std::string_view key) {
    return record.isObject() ? record.get(key) : Dynamic::undefined();
}

std::optional<std::string> RecordValue::text(const Dynamic& value) {
    if (value.isNullOrUndefined()) return std::nullopt;
    if (value.isString()) return value.asString();
    return value.toString();
}

std::optional<std::string> RecordValue::textOf(const Dynamic& record, std::string_view key) {
    const Dynamic* value = _field(record, key);
    return value ? text(*value) : std::nullopt;
}

std::optional<double> RecordValue::number(const Dynamic& value) {
    if (!value.isNumber()) return std::nullopt;
    return value.asFloat();
}

bool RecordValue::holdsControlCharacter(const Dynamic& value) {
    if (!value.isString()) return false;
    for (unsigned char c : value.asString())
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

bool RecordValue::valuesEqual(const Dynamic& a, const Dynamic& b) {
    if (a.isNullOrUndefined() || b.isNullOrUndefined()) return a.isNullOrUndefined() && b.isNullOrUndefined();
    if (a.isNumber() && b.isNumber()) return a.asFloat() == b.asFloat();
    if (a.isString() && b.isString()) return a.asString() == b.asString();
    return a.sameAs(b);
}

bool RecordValue::hasDatabaseId(const Dynamic& record) {
    auto id = number(get(record, "id"));
    return id && *id > 0;
}

bool RecordValue::idEquals(const Dynamic& record, double id) {
    auto own = number(get(record, "id"));
    return own && *own == id;
}

Dynamic RecordValue::list(const Dynamic& record, std::string_view key) {
    Dynamic value = get(record, key);
    return value.isArray() ? value : Dynamic::undefined();
}

void RecordValue::pushTo(const Dynamic& record, std::string_view key, Dynamic value) {
    Dynamic existing = list(record, key);
    if (existing.isUndefined()) {
        existing = Dynamic::array();
        record.set(key, existing);
    }
    existing.push(std::move(value));
}

}  // namespace kqcore::net
