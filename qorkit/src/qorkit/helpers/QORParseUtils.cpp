// Field readers over dynamic values and their error texts.
#include "qorkit/helpers/QORParseUtils.h"

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/runtime/UnicodeCase.h"
#include "qorkit/runtime/Utf8.h"

#include <algorithm>
#include <cmath>

namespace qorkit::helpers {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (month 1-12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Integer division truncates towards zero; subtracting 399 first makes negative years round
    // down, so year -1 falls in era -1.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The 153-based term gives the days before a month counted from March: 0 for March, 31 for
    // April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
    // 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

// Reads exactly `count` decimal digits, with no sign or spaces. On failure `out` may already hold
// a partial number, so it counts only when the result is true.
bool digitsAt(std::string_view s, std::size_t at, std::size_t count, int64_t& out) {
    if (at + count > s.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = s[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// Searches anywhere in the text for \d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}.
std::optional<int64_t> findTimestamp(std::string_view s) {
    // The pattern is 19 characters long, and this bound keeps the separator lookups inside the
    // text. Whatever follows the seconds, such as a fraction or a zone, is not read.
    for (std::size_t i = 0; i + 19 <= s.size(); ++i) {
        int64_t y, mo, d, h, mi, se;
        if (digitsAt(s, i, 4, y) && s[i + 4] == '-' && digitsAt(s, i + 5, 2, mo) && s[i + 7] == '-' &&
            digitsAt(s, i + 8, 2, d) && s[i + 10] == 'T' && digitsAt(s, i + 11, 2, h) && s[i + 13] == ':' &&
            digitsAt(s, i + 14, 2, mi) && s[i + 16] == ':' && digitsAt(s, i + 17, 2, se)) {
            // Out-of-range fields roll over as a date computation does (month 13 is next January).
            const int64_t monthIndex = mo - 1;
            // Truncating division needs the -11 to round down below zero: month 00 has index -1, a
            // shift of -1, and becomes December of the year before.
            const int64_t yearShift = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
            const int64_t month = monthIndex - yearShift * 12 + 1;
            // Days are added to the first of the month, so February 30 lands on March 1 or 2.
            const int64_t days = daysFromCivil(y + yearShift, month, 1) + (d - 1);
            return days * 86400 + h * 3600 + mi * 60 + se;
        }
    }
    return std::nullopt;
}

// Accepts a number only when it is whole and fits 32 bits: 3.0 gives 3, while 3.5 and 2147483648
// give nothing instead of being cut.
std::optional<int32_t> asInt32(const Dynamic& v) {
    if (v.isInt()) return v.asInt();
    if (v.isInt64()) {
        const int64_t i = v.asInt64();
        if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int32_t>(i);
        return std::nullopt;
    }
    if (v.isFloat()) {
        const double d = v.asFloat();
        // The range is checked before the cast because converting a double outside it to int is
        // undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

}  // namespace

// Throws every time, so a reader gets past it to its default only when the field is not required.
// The suffix must begin with the quote that closes the key.
void QORParseUtils::_fail(std::string_view key, const char* suffix) {
    throw Error("Error: '" + std::string(key) + suffix);
}

Dynamic QORParseUtils::field(const Dynamic& obj, std::string_view key) {
    // A container that is not an object reads like a missing field, so the extract functions need
    // no check of their own.
    if (!obj.isObject()) return Dynamic::undefined();
    return obj.get(key);
}

std::optional<std::string> QORParseUtils::extractString(const Dynamic& obj, std::string_view key, bool required,
                                                        std::optional<std::string> def) {
    const Dynamic v = field(obj, key);
    // A value of another type is not converted; it is treated as if the field were missing.
    if (v.isString()) return v.asString();
    if (required) _fail(key, "' either doesn't exist or is not a string.");
    return def;
}

int32_t QORParseUtils::extractInt(const Dynamic& obj, std::string_view key, bool required, int32_t def) {
    if (auto i = asInt32(field(obj, key))) return *i;
    if (required) _fail(key, "' either doesn't exist or is not a integer.");
    return def;
}

double QORParseUtils::extractFloat(const Dynamic& obj, std::string_view key, bool required, double def) {
    const Dynamic v = field(obj, key);
    if (v.isNumber()) return v.asFloat();
    if (required) _fail(key, "' either doesn't exist or is not a float.");
    return def;
}

bool QORParseUtils::extractBool(const Dynamic& obj, std::string_view key, bool required, bool def) {
    const Dynamic v = field(obj, key);
    if (v.isBool()) return v.asBool();
    // The text must match exactly, so "True" and the number 1 both fall through to the error or
    // the default.
    if (v.isString() && v.asString() == "true") return true;
    if (v.isString() && v.asString() == "false") return false;
    if (required) _fail(key, "' either doesn't exist or is not a bool.");
    return def;
}

Dynamic QORParseUtils::extractDynamic(const Dynamic& obj, std::string_view key, bool required, Dynamic def) {
    Dynamic v = field(obj, key);
    // Only null and undefined count as missing; false, 0 and "" are returned as found.
    if (!v.isNullOrUndefined()) return v;
    if (required) _fail(key, "' either doesn't exist or is not a dynamic.");
    return def;
}

int64_t QORParseUtils::extractTimestampSeconds(const Dynamic& obj, std::string_view key, bool required,
                                               int64_t def) {
    const Dynamic v = field(obj, key);
    // A whole number within 32 bits is taken as seconds unchanged; only text goes through the
    // timestamp search.
    if (auto i = asInt32(v)) return *i;
    if (v.isString()) {
        if (auto t = findTimestamp(v.asString())) return *t;
    }
    if (required) _fail(key, "' either doesn't exist or is not a recognised timestamp.");
    return def;
}

Dynamic QORParseUtils::extractDynamicArray(const Dynamic& obj, std::string_view key, bool required, Dynamic def) {
    Dynamic v = field(obj, key);
    // An existing array is returned without looking at its elements, whereas text such as "a,b"
    // becomes a new array of strings.
    if (v.isArray()) return v;
    if (v.isString()) {
        Dynamic out = Dynamic::array();
        for (std::string& piece : stringToArray(v.asString())) out.push(std::move(piece));
        return out;
    }
    if (required) _fail(key, "' either doesn't exist or cannot be parsed into an array.");
    return def;
}

Dynamic QORParseUtils::extractArray_getArray_T(const Dynamic& obj, std::string_view key, bool required,
                                               Dynamic def) {
    // Elements keep the types they were found with; nothing is converted here.
    return extractDynamicArray(obj, key, required, std::move(def));
}

Dynamic QORParseUtils::extractArray_String(const Dynamic& obj, std::string_view key, bool required, Dynamic def) {
    // The default travels the same way as a found value, so its elements are turned into text too.
    const Dynamic a = extractDynamicArray(obj, key, required, std::move(def));
    if (!a.isArray()) return Dynamic();
    Dynamic out = Dynamic::array();
    // Null elements stay null, which keeps them apart from text and leaves the other positions
    // unchanged.
    for (const Dynamic& e : a.asArray()) out.push(e.isNullOrUndefined() ? Dynamic() : Dynamic(e.toString()));
    return out;
}

std::optional<std::vector<double>> QORParseUtils::extractArray_Float(const Dynamic& obj, std::string_view key,
                                                                     bool required,
                                                                     std::optional<std::vector<double>> def) {
    // The default is wrapped so that it can pass through extractDynamicArray. Without one this
    // stays a non-array, which ends as nullopt below.
    Dynamic wrapped;
    if (def) {
        wrapped = Dynamic::array();
        for (double d : *def) wrapped.push(d);
    }
    const Dynamic a = extractDynamicArray(obj, key, required, wrapped);
    if (!a.isArray()) return std::nullopt;
    std::vector<double> out;
    out.reserve(a.size());
    for (const Dynamic& e : a.asArray()) {
        // Each element yields one number, so positions and size are kept: [2, true, "0.5", null]
        // gives 2, 1, 0.5, 0.
        if (e.isNumber()) out.push_back(e.asFloat());
        else if (e.isBool()) out.push_back(e.asBool() ? 1 : 0);
        else if (e.isString()) out.push_back(parseFloat(e.asString()));
        else out.push_back(0);
    }
    return out;
}

Ref<geom::QORVector2D> QORParseUtils::extractVector2D(const Dynamic& obj, std::string_view key, bool required,
                                                      Ref<geom::QORVector2D> def) {
    // Read as not required, so that a failure is reported below with the vector's own message. The
    // text "3,4" gives (3, 4), while three numbers count as no vector.
    const auto values = extractArray_Float(obj, key, false);
    if (values && values->size() == 2) return Ref<geom::QORVector2D>(new geom::QORVector2D((*values)[0], (*values)[1]));
    if (required) _fail(key, "' either doesn't exist or is not a Vector2D.");
    return def;
}

const ClassRegistry::ClassInfo* QORParseUtils::extractClass(const Dynamic& obj, std::string_view key, bool required,
                                                            const ClassRegistry::ClassInfo* def) {
    // Also read as not required, because a missing name and an unknown class have different
    // messages below.
    const std::optional<std::string> name = extractString(obj, key, false);
    if (name) {
        if (const ClassRegistry::ClassInfo* info = ClassRegistry::instance().find(*name)) return info;
    }
    // An unknown class name gives the default as well, not just a missing one.
    if (!required) return def;
    if (!name) throw Error("Error: '" + std::string(key) + "' doesn't exist.");
    throw Error("Error: " + *name + " is not a class.");
}

std::vector<std::string> QORParseUtils::stringToArray(std::string_view text, bool trim) {
    std::vector<std::string> out = StringUtils::split(text, ",");
    if (trim)
        for (std::string& piece : out) piece = StringUtils::trim(piece);
    return out;
}

std::string QORParseUtils::capitaliseString(std::string_view text) {
    if (text.empty()) return {};
    std::size_t pos = 0;
    // decode moves pos past the whole first character, which may take several bytes, so the rest
    // can be copied from there untouched.
    const char32_t first = Utf8::decode(text, pos);
    std::string out;
    Utf8::append(out, UnicodeCase::upperChar(first));
    out += text.substr(pos);
    return out;
}

Dynamic QORParseUtils::inheritDynamic(Dynamic target, const Dynamic& source, const Names& include,
                                      const Names& exclude) {
    if (target.isNullOrUndefined()) target = Dynamic::object();
    if (!source.isObject()) return target;
    // Dereferences the list, so callers must test that it is present first, as both conditions
    // below do.
    auto listed = [](const Names& names, const std::string& name) {
        return std::find(names->begin(), names->end(), name) != names->end();
    };
    for (const std::string& name : source.keys()) {
        // What the target already has wins over the source.
        if (target.has(name)) continue;
        if (include && !listed(include, name)) continue;
        // Exclusion is tested after inclusion, so a name in both lists is left out.
        if (exclude && listed(exclude, name)) continue;
        target.set(name, source.get(name));
    }
    return target;
}

}  // namespace qorkit::helpers
