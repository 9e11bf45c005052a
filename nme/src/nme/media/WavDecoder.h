// RIFF WAVE: integer PCM of 8, 16, 24 or 32 bits and 32/64-bit float, any chunk order.
#pragma once

#include "nme/media/SoundDecoder.h"

namespace nme::media {

// A default-built object has no channels, rate or frames, and the getters only return stored
// fields.
class WavDecoder : public SoundDecoder {
public:
    static bool matches(const std::vector<std::uint8_t>& bytes);
    static std::unique_ptr<SoundDecoder> open(const Bytes& bytes);

    int channels() const override { return _channels; }
    int sampleRate() const override { return _rate; }
    std::int64_t frameCount() const override { return _frames; }
    std::size_t read(float* out, std::size_t frames) override;
    bool seek(std::int64_t frame) override;

private:
    // Private, so outside code can get a decoder only through the static open.
    WavDecoder() = default;
    // Const, so converting a sample cannot move _next or change any other field.
    float _sample(const std::uint8_t* p) const;

    Bytes _bytes;
    std::size_t _dataOffset = 0;
    int _sourceChannels = 0;
    int _channels = 0;
    int _rate = 0;
    int _bytesPerSample = 0;
    bool _float = false;
    std::int64_t _frames = 0;
    std::int64_t _next = 0;
};

}  // namespace nme::media
