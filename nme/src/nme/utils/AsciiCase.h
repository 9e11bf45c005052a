// Case folding of ASCII letters only, for protocol tokens (URL schemes, HTTP methods and header
// names) whose comparison must not depend on the locale; other bytes are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace nme::utils {

class AsciiCase {
public:
    static std::string lower(std::string text);
    static std::string upper(std::string text);
    static bool equalIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace nme::utils
