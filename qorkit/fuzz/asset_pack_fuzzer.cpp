// Asset packs from outside bytes: unpack every entry; truncated packs end with the reader's error.
#include "nme/utils/ByteArray.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    const std::vector<uint8_t> pack(data, data + size);
    try {
        assets::QORAssets::getBytesByPathFromPackBytes(pack, nullptr, [](const std::string&) {});
    } catch (const Error&) {
    }
    return 0;
}
