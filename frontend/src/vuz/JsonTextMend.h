// Mends the text of a JSON file whose strings hold what no JSON reader takes: bytes that are not
// UTF-8 (a name typed in another encoding, a file cut mid-letter) and escaped halves of a surrogate
// pair with no other half ("\ud800"). Each becomes U+FFFD, so that one damaged letter costs that
// letter and not the whole file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuz {

class JsonTextMend {
public:
    // The mended text, or nothing when there was nothing to mend.
    static std::optional<std::string> mended(std::string_view text);
};

}  // namespace vuz
