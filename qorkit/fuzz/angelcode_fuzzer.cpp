// Feeds arbitrary text to the AngelCode bitmap-font reader, then lays text out and draws it with
// the font it made: nothing but glyphs and metrics may come of it, whatever the numbers say.
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextUtils.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    Ref<text::QORBitmapFont> font = make<text::QORBitmapFont>();
    font->parseAngelCode(std::string_view(reinterpret_cast<const char*>(data), size), "fonts");
    const char* sample = "ab cd <u>ef</u>\ngh";
    text::QORTextUtils::getLines(sample, *font, 24, 60, 1);
    text::QORTextUtils::getWidthForString(sample, *font, 24);
    text::QORTextUtils::wrap(sample, *font, 24, 40);
    Ref<sys::flash::Node> node = make<sys::flash::Node>();
    text::QORTextUtils::textMeshForString(*font, sample, 24, 60, 2, nullptr, node);
    return 0;
}
