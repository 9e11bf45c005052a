// Style record field readers.
#include "kqui/Style.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/text/IFont.h"

namespace kqui {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

// Looks up named fields of a dynamic record and converts them to the type a widget needs, with the
// caller's fallback for numbers and colours and null for a font.
bool Style::has(const Dynamic& style, std::string_view key) {
    return !QORParseUtils::field(style, key).isNullOrUndefined();
}

double Style::number(const Dynamic& style, std::string_view key, double fallback) {
    return QORParseUtils::extractFloat(style, key, false, fallback);
}

uint32_t Style::color(const Dynamic& style, std::string_view key, uint32_t fallback) {
    const Dynamic v = QORParseUtils::field(style, key);
    if (v.isInt()) return uint32_t(v.asInt());
    if (v.isInt64()) return uint32_t(v.asInt64());
    // Goes through a signed 64-bit integer because converting a negative double straight to
    // uint32_t is undefined; -1.0 becomes 0xFFFFFFFF.
    if (v.isFloat()) return uint32_t(int64_t(v.asFloat()));
    return fallback;
}

qorkit::Ref<qorkit::text::IFont> Style::font(const Dynamic& style, std::string_view key) {
    return QORParseUtils::field(style, key).asRef<qorkit::text::IFont>();
}

}  // namespace kqui
