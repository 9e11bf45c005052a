// libFuzzer target for the sound decoders (Ogg Vorbis, WAV, tracker modules): any bytes must be
// refused or decode to a bounded stream that can be read and sought, never crash or hang.
#include "nme/media/SoundDecoder.h"

#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    auto decoder = nme::media::SoundDecoder::open(bytes);
    if (!decoder) return 0;
    int channels = decoder->channels();
    if (channels < 1 || channels > 2 || decoder->sampleRate() <= 0 || decoder->frameCount() < 0) std::abort();
    std::vector<float> buf(static_cast<size_t>(1024 * channels));
    // Read at most a few seconds' worth, so long but valid streams stay quick.
    long budget = 4L * 48000;
    for (size_t got; budget > 0 && (got = decoder->read(buf.data(), 1024)) > 0; budget -= static_cast<long>(got)) {
        if (got > 1024) std::abort();
    }
    if (decoder->seek(decoder->frameCount() / 2)) decoder->read(buf.data(), 1024);
    return 0;
}
