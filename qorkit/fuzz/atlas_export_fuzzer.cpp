// Export-form atlas JSON from outside bytes: any input reads, gives null, or fails with the readers' error.
#include "qorkit/display/QORAtlasData.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const qorkit::Dynamic json = qorkit::Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        qorkit::display::QORAtlasData::fromSWFLiberatorJSON(json, "fuzz/atlas.json");
    } catch (const qorkit::Error&) {
    }
    return 0;
}
