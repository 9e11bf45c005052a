/*
 * Hashes the bytes with a single EVP_Digest call and spells the digest as text, two hex digits for
 * each byte.
 */
#include "qorkit/runtime/Md5.h"

#include "qorkit/runtime/Error.h"

#include <openssl/evp.h>

namespace qorkit {

std::string Md5::hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw Error("MD5 is not available");
    }
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, so the byte 0x4F becomes "4f".
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0xF];
    }
    return out;
}

}  // namespace qorkit
