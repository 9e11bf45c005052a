// A big-endian reader over the bytes of a font file. Font tables point at each other by offsets
// read from the file itself, so every read is checked against the end of the data and a read out of
// range raises an error instead of touching memory past the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qorkit::text {

class FontInput {
public:
    explicit FontInput(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}

    std::size_t size() const { return _bytes.size(); }
    int64_t get_position() const { return _position; }
    // Any position may be set; only reading from outside the data fails.
    void set_position(int64_t position) { _position = position; }
    void skip(int64_t count) { _position += count; }

    uint8_t readUnsignedByte();
    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    uint16_t readUnsignedShort();
    int16_t readShort() { return static_cast<int16_t>(readUnsignedShort()); }
    int32_t readInt();
    std::string readBytesAsText(int count);

private:
    const uint8_t* _take(int64_t count);

    std::vector<uint8_t> _bytes;
    int64_t _position = 0;
};

}  // namespace qorkit::text
