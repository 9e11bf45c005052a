// Streaming decoder of one compressed sound (Ogg Vorbis, WAV, tracker module) into float frames.
// Each playing channel owns its own decoder over the sound's shared bytes, so many channels can
// play one sound at once. Decoders run on the audio thread once playing; nothing here is locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nme::media {

class SoundDecoder {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    virtual ~SoundDecoder() = default;

    // Picks the format from the bytes' signature; null when they are no sound that can be played.
    static std::unique_ptr<SoundDecoder> open(const Bytes& bytes);
    // "Ogg Vorbis" or "WAV" by the signature; null for any other bytes (a tracker module has none).
    static const char* formatOf(const std::vector<std::uint8_t>& bytes);

    // 1 or 2: wider sources are narrowed to their first two channels.
    virtual int channels() const = 0;
    virtual int sampleRate() const = 0;
    virtual std::int64_t frameCount() const = 0;

    // Reads up to `frames` interleaved frames of channels() samples; fewer (0 at the end) when the
    // sound runs out.
    virtual std::size_t read(float* out, std::size_t frames) = 0;
    virtual bool seek(std::int64_t frame) = 0;

    double lengthMs() const { return sampleRate() > 0 ? frameCount() * 1000.0 / sampleRate() : 0; }
};

}  // namespace nme::media
