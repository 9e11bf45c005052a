// Localised string files from outside bytes: one file read as two languages' strings.
#include "qorkit/assets/QORAssets.h"
#include "qorkit/assets/QORLocalisedStringSet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit::assets;
    const QORAssets::Bytes bytes(data, data + size);
    QORAssets::setByteReader([&bytes](const std::string&) { return bytes; });
    QORLocalisedStringSet set({"text/strings_en.txt", "text/fr.txt", "text/menu_de.txt"}, std::string("en"));
    if (const auto* strings = set.getStrings("en"))
        for (const auto& [id, text] : *strings) (void)QORLocalisedStringSet::getLabel(id + ": " + text);
    return 0;
}
