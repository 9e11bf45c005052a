// Ogg Vorbis through vorbisfile, read from memory.
#pragma once

#include "nme/media/SoundDecoder.h"

#include <vorbis/vorbisfile.h>

namespace nme::media {

// Owns both the vorbisfile state and a share of the bytes it reads, so the compressed data
// outlives any call into _file.
class OggDecoder : public SoundDecoder {
public:
    static bool matches(const std::vector<std::uint8_t>& bytes);
    static std::unique_ptr<SoundDecoder> open(const Bytes& bytes);
    ~OggDecoder() override;

    int channels() const override { return _channels; }
    int sampleRate() const override { return _rate; }
    std::int64_t frameCount() const override { return _frames; }
    std::size_t read(float* out, std::size_t frames) override;
    bool seek(std::int64_t frame) override;

private:
    OggDecoder() = default;
    static std::size_t _read(void* dst, std::size_t size, std::size_t count, void* self);
    static int _seek(void* self, ogg_int64_t offset, int whence);
    static long _tell(void* self);

    Bytes _bytes;
    std::size_t _offset = 0;
    OggVorbis_File _file{};
    // Set once ov_open_callbacks succeeds; tells the destructor whether _file needs ov_clear.
    bool _opened = false;
    int _channels = 0;
    // Channel count of the source at opening, before narrowing to _channels; read() falls back on
    // it when ov_info gives nothing.
    int _sourceChannels = 0;
    int _rate = 0;
    std::int64_t _frames = 0;
};

}  // namespace nme::media
