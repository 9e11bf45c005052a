// Content data files from outside bytes, loaded as the game loads its bundle: the part before the
// first NUL is a phonics file, the rest a file of other records (tricky words look words up).
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::Content;
    using qorkit::assets::QORAssets;
    Content::registerDataTypes();
    const uint8_t* split = std::find(data, data + size, 0);
    const QORAssets::Bytes phonics(data, split);
    const QORAssets::Bytes other(split == data + size ? split : split + 1, data + size);
    QORAssets::setByteReader([&](const std::string& path) {
        return path.find("/phonics/") != std::string::npos ? phonics : other;
    });
    try {
        Content::loadJSON({"kqcore/data/phonics/fuzz.json"});
        kqcore::Phonics::init(Content::getAll<kqcore::phonics::GPCData>(), Content::getAll<kqcore::phonics::WordData>());
        Content::loadJSON({"kqcore/data/other/fuzz.json"});
    } catch (const qorkit::Error&) {
    }
    qorkit::ResetHooks::resetAll();
    return 0;
}
