#include "kqcore/net/AnonSecret.h"

#include "kqcore/Log.h"
#include "nme/filesystem/File.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace kqcore::net {

namespace {

constexpr std::size_t kBytes = 32;

bool wellFormed(const std::string& text) {
    if (text.size() != 2 * kBytes) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string AnonSecret::generate() {
    uint8_t bytes[kBytes];
    std::size_t filled = 0;
    while (filled < kBytes) {
        ssize_t got = getrandom(bytes + filled, kBytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("The system's random source cannot be read");
        }
        filled += static_cast<std::size_t>(got);
    }
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string AnonSecret::loadOrCreate(const std::optional<std::string>& path) {
    if (path && nme::filesystem::File::exists(*path)) {
        if (auto kept = nme::filesystem::File::read(*path); kept && wellFormed(*kept)) return *kept;
        Log::warn("The anonymous account's secret file is damaged; making a new one");
    }
    std::string secret = generate();
    if (path && !nme::filesystem::File::write(*path, secret, true))
        Log::warn("The anonymous account's secret cannot be kept at " + *path);
    return secret;
}

}  // namespace kqcore::net
