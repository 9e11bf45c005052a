// Feeds arbitrary bytes to the TrueType reader: any input gives a font or a qorkit::Error, and every
// glyph outline of a font that reads can be built and drawn without running away.
#include "qorkit/geom/Path.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORTextUtils.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    Ref<text::Font> font;
    try {
        font = make<text::Font>(std::vector<uint8_t>(data, data + size));
    } catch (const Error&) {
        return 0;
    }
    for (const Ref<text::Glyph>& glyph : font->glyphs) glyph->get_path();
    geom::Path path;
    font->drawText(path, "Hello \xC3\xB6 world", 0, 0, 24);
    text::QORTextUtils::getLines("Hello <u>wide</u> world\nagain", *font, 24, 100, 2);
    return 0;
}
