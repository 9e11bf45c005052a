// MD5 digests as lower-case hex text (OpenSSL's EVP interface underneath).
#pragma once

#include <string>
#include <string_view>

namespace qorkit {

class Md5 {
public:
    // The 32 lower-case hex digits of the digest of these bytes.
    static std::string hex(std::string_view bytes);
};

}  // namespace qorkit
