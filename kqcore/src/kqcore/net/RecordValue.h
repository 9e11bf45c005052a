// The value rules shared by every account record: a key is set when present and not null; values
// compared with a text are first turned into text; two key values are equal when both are unset,
// both numbers of one value, both the same text, or the same object.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <optional>
#include <string>
#include <string_view>

namespace kqcore::net {

class RecordValue {
public:
    using Dynamic = qorkit::Dynamic;

    // True when `record` is an object holding `key` with a value other than null.
    static bool isSet(const Dynamic& record, std::string_view key);
    // The value of `key`, or undefined when the record is not an object.
    static Dynamic get(const Dynamic& record, std::string_view key);

    // A value turned into text: texts unchanged, numbers in decimal (whole numbers without a
    // fraction), booleans "true"/"false"; nothing for an unset value.
    static std::optional<std::string> text(const Dynamic& value);
    static std::optional<std::string> textOf(const Dynamic& record, std::string_view key);
    // A value compared with a text: both unset, or the value's text equal to it.
    static bool equalsText(const Dynamic& value, const std::optional<std::string>& other) {
        return text(value) == other;
    }

    // True when the value is a text holding a control character (tab included) or DEL.
    static bool holdsControlCharacter(const Dynamic& value);

    // The comparison of two key values with each other.
    static bool valuesEqual(const Dynamic& a, const Dynamic& b);

    // A number read from a value; nothing for texts, booleans and unset values.
    static std::optional<double> number(const Dynamic& value);
    // A database id: a number greater than 0.
    static bool hasDatabaseId(const Dynamic& record);
    // The record's `id` equals `id` numerically.
    static bool idEquals(const Dynamic& record, double id);

    // The list under `key`, or undefined when it is not a list.
    static Dynamic list(const Dynamic& record, std::string_view key);
    // Appends to the list under `key`, making the list first when it is missing.
    static void pushTo(const Dynamic& record, std::string_view key, Dynamic value);

private:
    static const Dynamic* _field(const Dynamic& record, std::string_view key);
};

}  // namespace kqcore::net
