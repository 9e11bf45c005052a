// The installation's anonymous-account secret: random bytes made once and kept in an owner-only
// file. The anonymous account's password is derived from it rather than from the app id, which
// goes out with every analytics event and shows on the diagnostic screen. The secret is never
// logged; it leaves the device only as that password, in the calls that create the account.
#pragma once

#include <optional>
#include <string>

namespace kqcore::net {

class AnonSecret {
public:
    // The secret kept at `path`, made and stored there (0600) first when the file is missing or
    // damaged. Without a path, or when the file cannot be written, a fresh secret that nothing
    // keeps: the account it makes is then reached through its token only.
    static std::string loadOrCreate(const std::optional<std::string>& path);
    // 64 lower-case hex digits from the kernel's random source.
    static std::string generate();
};

}  // namespace kqcore::net
