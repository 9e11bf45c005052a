// Base64 of RFC 4648 (standard alphabet, "=" padding).
#pragma once

#include <string>
#include <string_view>

namespace qorkit {

class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Accepts the text with or without its padding; throws qorkit::Error naming the first bad
    // character (outside the alphabet, misplaced "=") or a length no encoding has.
    static std::string decode(std::string_view text);
};

}  // namespace qorkit
