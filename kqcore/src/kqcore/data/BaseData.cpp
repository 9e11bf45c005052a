#include "kqcore/data/BaseData.h"

#include "qorkit/runtime/Utf8.h"

namespace kqcore::data {

int32_t BaseData::getHash(const std::optional<std::string>& text) {
    if (!text) return 0;
    uint32_t h = 0;
    auto add = [&h](uint32_t unit) { h = h * 31u + unit; };
    for (char32_t cp : qorkit::Utf8::codePoints(*text)) {
        if (cp >= 0x10000) {
            uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
            add(0xD800 + (v >> 10));
            add(0xDC00 + (v & 0x3FF));
        } else {
            add(static_cast<uint32_t>(cp));
        }
    }
    return static_cast<int32_t>(h);
}

}  // namespace kqcore::data
