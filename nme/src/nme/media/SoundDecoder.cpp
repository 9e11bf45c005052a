#include "nme/media/SoundDecoder.h"

#include "nme/media/ModuleDecoder.h"
#include "nme/media/OggDecoder.h"
#include "nme/media/WavDecoder.h"

namespace nme::media {

const char* SoundDecoder::formatOf(const std::vector<std::uint8_t>& bytes) {
    if (OggDecoder::matches(bytes)) return "Ogg Vorbis";
    if (WavDecoder::matches(bytes)) return "WAV";
    return nullptr;
}

std::unique_ptr<SoundDecoder> SoundDecoder::open(const Bytes& bytes) {
    if (!bytes || bytes->empty()) return nullptr;
    // Signed formats never fall through to the module reader, which would guess at any bytes.
    if (OggDecoder::matches(*bytes)) return OggDecoder::open(bytes);
    if (WavDecoder::matches(*bytes)) return WavDecoder::open(bytes);
    return ModuleDecoder::open(bytes);
}

}  // namespace nme::media
