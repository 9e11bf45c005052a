// A shared, growable block of bytes with a read position: how sound, image and URL data travel
// between the framework's classes.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nme::utils {

class ByteArray : public qorkit::RefCounted {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {}

    static qorkit::Ref<ByteArray> fromString(std::string_view text) {
        return qorkit::make<ByteArray>(std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    std::size_t length() const { return data.size(); }
    const std::uint8_t* bytes() const { return data.data(); }
    std::string toString() const { return std::string(data.begin(), data.end()); }

    // Reads up to `count` bytes from `position` as text and moves the position past them.
    std::string readUTFBytes(std::size_t count) {
        std::size_t n = position < data.size() ? std::min(count, data.size() - position) : 0;
        std::string out(data.begin() + static_cast<std::ptrdiff_t>(position),
                        data.begin() + static_cast<std::ptrdiff_t>(position + n));
        position += n;
        return out;
    }
    void writeUTFBytes(std::string_view text) {
        if (position > data.size()) data.resize(position);
        std::size_t end = position + text.size();
        if (end > data.size()) data.resize(end);
        std::copy(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(position));
        position = end;
    }

    std::vector<std::uint8_t> data;
    std::size_t position = 0;
};

}  // namespace nme::utils
