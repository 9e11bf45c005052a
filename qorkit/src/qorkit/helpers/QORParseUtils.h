// Typed readers of one named field of a dynamic (JSON-like) value, with uniform accept rules and the
// error texts every data format of the program relies on, plus three small text and object helpers.
#pragma once

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Dynamic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorkit::helpers {

class QORParseUtils {
public:
    using Names = std::optional<std::vector<std::string>>;

    // A null or absent field "doesn't exist" for every reader. When `required` is true a field that
    // cannot be read as the type raises qorkit::Error; otherwise `def` is returned.
    static std::optional<std::string> extractString(const Dynamic& obj, std::string_view key, bool required = true,
                                                    std::optional<std::string> def = std::nullopt);
    static int32_t extractInt(const Dynamic& obj, std::string_view key, bool required = true, int32_t def = 0);
    static double extractFloat(const Dynamic& obj, std::string_view key, bool required = true, double def = 0);
    static bool extractBool(const Dynamic& obj, std::string_view key, bool required = true, bool def = false);
    static Dynamic extractDynamic(const Dynamic& obj, std::string_view key, bool required = true,
                                  Dynamic def = Dynamic());
    // Seconds since the epoch: an integer, or the first "YYYY-MM-DDThh:mm:ss" found in a text (UTC).
    static int64_t extractTimestampSeconds(const Dynamic& obj, std::string_view key, bool required = true,
                                           int64_t def = 0);
    // The array itself (not a copy), or a text split at commas into trimmed pieces.
    static Dynamic extractDynamicArray(const Dynamic& obj, std::string_view key, bool required = false,
                                       Dynamic def = Dynamic());
    // Element-wise conversions of extractDynamicArray; an absent result stays absent.
    static Dynamic extractArray_getArray_T(const Dynamic& obj, std::string_view key, bool required = false,
                                           Dynamic def = Dynamic());
    // Elements as text (numbers in the runtime's text form; a null element stays null).
    static Dynamic extractArray_String(const Dynamic& obj, std::string_view key, bool required = false,
                                       Dynamic def = Dynamic());
    // Elements as doubles (a null element becomes 0).
    static std::optional<std::vector<double>> extractArray_Float(const Dynamic& obj, std::string_view key,
                                                                 bool required = false,
                                                                 std::optional<std::vector<double>> def = std::nullopt);

    // An array of exactly two numbers as a new vector.
    static Ref<geom::QORVector2D> extractVector2D(const Dynamic& obj, std::string_view key, bool required = true,
                                                  Ref<geom::QORVector2D> def = {});
    // A registered class named by its full dotted name; its own two error texts.
    static const ClassRegistry::ClassInfo* extractClass(const Dynamic& obj, std::string_view key, bool required = true,
                                                        const ClassRegistry::ClassInfo* def = nullptr);

    static std::vector<std::string> stringToArray(std::string_view text, bool trim = true);
    static std::string capitaliseString(std::string_view text);
    static Dynamic inheritDynamic(Dynamic target, const Dynamic& source, const Names& include = std::nullopt,
                                  const Names& exclude = std::nullopt);

    // The field's value, undefined when the object is no object or lacks it (null stays null).
    static Dynamic field(const Dynamic& obj, std::string_view key);

private:
    [[noreturn]] static void _fail(std::string_view key, const char* suffix);
};

}  // namespace qorkit::helpers
