// Feeds arbitrary bytes to the JSON reader: any input gives a value or a qorkit::Error, nothing else.
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        qorkit::Dynamic value = qorkit::Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        qorkit::Dynamic::parseJson(value.toJson());
    } catch (const qorkit::Error&) {
    }
    return 0;
}
