// Base of the content records. For now it carries the stable text hash that content ids and the
// account code's segment choice use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kqcore::data {

class BaseData {
public:
    // h = h * 31 + c over the text's UTF-16 code units, wrapping at 32 bits; 0 for no or empty text.
    static int32_t getHash(const std::optional<std::string>& text);
};

}  // namespace kqcore::data
