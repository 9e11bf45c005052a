// Reading a style record: a dynamic object whose named fields configure a widget. A field counts
// only when it is present and not null; colours are 32-bit 0xAARRGGBB integers, accepted in any
// numeric form (a colour above 0x7FFFFFFF written in a record arrives as a 64-bit integer).
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <string_view>

namespace qorkit::text {
class IFont;
}

namespace kqui {

class Style {
public:
    static bool has(const qorkit::Dynamic& style, std::string_view key);
    static double number(const qorkit::Dynamic& style, std::string_view key, double fallback);
    static uint32_t color(const qorkit::Dynamic& style, std::string_view key, uint32_t fallback);
    // The field's font, or null when the field is absent or holds no font.
    static qorkit::Ref<qorkit::text::IFont> font(const qorkit::Dynamic& style, std::string_view key = "font");
    // The low 24 bits as RGB and the top byte as an opacity from 0 to 1.
    static double opacityOf(uint32_t argb) { return double(argb >> 24) / 255.0; }
};

}  // namespace kqui
