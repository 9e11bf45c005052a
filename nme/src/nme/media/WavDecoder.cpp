/*
 * Reads WAV samples directly from the shared bytes, with no decoding state except the next frame
 * number. open() walks the RIFF chunks, validates the format and records where the samples lie;
 * read() then computes addresses from _next and converts through _sample(). The checks in open()
 * and the bound on _next are what keep those addresses inside the data.
 */
#include "nme/media/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nme::media {

namespace {
// The top byte is cast to unsigned first, because shifting it by 24 as an int could reach the sign
// bit.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
}  // namespace

bool WavDecoder::matches(const std::vector<std::uint8_t>& bytes) {
    // Bytes 4 to 7 hold the RIFF size, which is not checked.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::unique_ptr<SoundDecoder> WavDecoder::open(const Bytes& bytes) {
    const std::vector<std::uint8_t>& b = *bytes;
    bool haveFormat = false, haveData = false;
    std::uint16_t tag = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::size_t dataOffset = 0, dataSize = 0;
    // The first chunk follows the 12-byte RIFF header, which matches() must already have
    // confirmed.
    std::size_t at = 12;
    while (at + 8 <= b.size() && !(haveFormat && haveData)) {
        const std::uint8_t* chunk = b.data() + at;
        std::size_t size = le32(chunk + 4);
        std::size_t body = at + 8;
        // Cannot underflow, as the loop condition leaves room for the 8-byte chunk header.
        std::size_t avail = b.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at body byte 16. The extensible tag sits at body bytes 24
            // and 25, hence the minimum of 26 there.
            if (size < 16 || size > avail) return nullptr;
            tag = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            blockAlign = le16(chunk + 20);
            bits = le16(chunk + 22);
            if (tag == kExtensible) {
                if (size < 26) return nullptr;
                tag = le16(chunk + 32);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataOffset = body;
            dataSize = std::min(size, avail);  // a cut-off file plays what it has
            haveData = true;
        }
        // Stops before at moves past the end, which also keeps a huge size from overflowing the
        // sum below.
        if (size > avail) break;
        // Chunks are padded to even length: a body of 5 bytes is followed by one filler byte, so
        // the next chunk starts 6 bytes on.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return nullptr;
    bool isFloat = tag == kFloat;
    bool bitsOk = isFloat ? (bits == 32 || bits == 64) : (tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32));
    if (!bitsOk || channels < 1 || channels > 16 || rate < 1 || rate > 768000) return nullptr;
    // Requires tightly packed frames, for example 6 bytes for 24-bit stereo, which is the stride
    // read() uses. It also rules out a zero divisor for the frame count.
    if (blockAlign != channels * (bits / 8)) return nullptr;

    std::unique_ptr<WavDecoder> d(new WavDecoder());
    d->_bytes = bytes;
    d->_dataOffset = dataOffset;
    d->_sourceChannels = channels;
    d->_channels = std::min<int>(channels, 2);
    d->_rate = static_cast<int>(rate);
    d->_bytesPerSample = bits / 8;
    d->_float = isFloat;
    // Integer division drops an incomplete last frame: 10 bytes at 4 per frame give 2 frames.
    d->_frames = static_cast<std::int64_t>(dataSize / blockAlign);
    return d;
}

float WavDecoder::_sample(const std::uint8_t* p) const {
    if (_float) {
        if (_bytesPerSample == 4) {
            float f;
            std::uint32_t u = le32(p);
            // Copying the bits avoids reading a float through a pointer that may be unaligned.
            std::memcpy(&f, &u, 4);
            return std::isfinite(f) ? f : 0.0f;
        }
        double v;
        std::uint64_t u = le32(p) | std::uint64_t(le32(p + 4)) << 32;
        std::memcpy(&v, &u, 8);
        return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    }
    switch (_bytesPerSample) {
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1 and 192 becomes 0.5.
        case 1: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 2: return static_cast<std::int16_t>(le16(p)) / 32768.0f;
        // The three bytes go into the top of the word so that their sign bit becomes bit 31;
        // 0x800000 then gives exactly -1.
        case 3: return static_cast<std::int32_t>(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) / 2147483648.0f;
        default: return static_cast<std::int32_t>(le32(p)) / 2147483648.0f;
    }
}

std::size_t WavDecoder::read(float* out, std::size_t frames) {
    // _next never exceeds _frames, so the difference is not negative and the cast is sound; at the
    // end it gives 0.
    std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(frames), _frames - _next));
    std::size_t stride = static_cast<std::size_t>(_sourceChannels * _bytesPerSample);
    for (std::size_t i = 0; i < n; ++i) {
        // The stride covers the source's full channel count, so channels beyond the second are
        // stepped over.
        const std::uint8_t* frame = _bytes->data() + _dataOffset + static_cast<std::size_t>(_next + static_cast<std::int64_t>(i)) * stride;
        for (int c = 0; c < _channels; ++c) out[i * _channels + c] = _sample(frame + c * _bytesPerSample);
    }
    _next += static_cast<std::int64_t>(n);
    return n;
}

bool WavDecoder::seek(std::int64_t frame) {
    // A frame equal to _frames is accepted and makes the next read() return 0.
    if (frame < 0 || frame > _frames) return false;
    _next = frame;
    return true;
}

}  // namespace nme::media
