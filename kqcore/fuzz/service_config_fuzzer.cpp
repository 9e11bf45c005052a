// The account service's configuration and version answers from outside bytes: the part before the
// first NUL is a configuration (JSON) to validate, the rest two version texts (split at the next
// NUL) to compare, both ways: the comparison must be antisymmetric.
#include "kqcore/net/WebUtils.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::net::WebUtils;
    const char* text = reinterpret_cast<const char*>(data);
    const char* end = text + size;
    const char* first = std::find(text, end, '\0');
    try {
        (void)WebUtils::validateConfig(qorkit::Dynamic::parseJson(std::string_view(text, first - text)));
    } catch (const qorkit::Error&) {
    }
    if (first == end) return 0;
    const char* second = std::find(first + 1, end, '\0');
    const std::string a(first + 1, second);
    const std::string b = second == end ? std::string() : std::string(second + 1, end);
    const int ab = WebUtils::compareVersionNumbers(a, b);
    const int ba = WebUtils::compareVersionNumbers(b, a);
    if ((ab > 0) != (ba < 0) || (ab == 0) != (ba == 0)) std::abort();
    (void)WebUtils::compareVersionNumbers(a, std::nullopt);
    return 0;
}
