/*
 * Implements the big-endian reads, each going through one bounds check that also moves the
 * position forward by the bytes taken.
 */
#include "qorkit/text/FontInput.h"

#include "qorkit/runtime/Error.h"

namespace qorkit::text {

const uint8_t* FontInput::_take(int64_t count) {
    // Subtracting from the size avoids overflow at huge positions. With 10 bytes, a 4-byte read
    // works at position 6 and raises at 7, leaving the position unchanged.
    if (_position < 0 || count > static_cast<int64_t>(_bytes.size()) ||
        _position > static_cast<int64_t>(_bytes.size()) - count) {
        throw Error("Font data ends before offset " + std::to_string(_position + count));
    }
    const uint8_t* p = _bytes.data() + _position;
    _position += count;
    return p;
}

uint8_t FontInput::readUnsignedByte() { return *_take(1); }

uint16_t FontInput::readUnsignedShort() {
    const uint8_t* p = _take(2);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

int32_t FontInput::readInt() {
    const uint8_t* p = _take(4);
    return static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

std::string FontInput::readBytesAsText(int count) {
    const uint8_t* p = _take(count);
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(count));
}

}  // namespace qorkit::text
