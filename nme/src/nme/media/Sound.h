// A sound held as its compressed bytes (Ogg Vorbis, WAV or a tracker module), decoded while it
// plays; its length is known as soon as it is loaded.
#pragma once

#include "nme/events/EventDispatcher.h"
#include "nme/media/SoundDecoder.h"
#include "nme/media/SoundTransform.h"
#include "nme/utils/ByteArray.h"

#include <optional>

namespace nme::media {

class SoundChannel;

class Sound : public events::EventDispatcher {
public:
    // Null when the bytes are not a readable sound.
    static qorkit::Ref<Sound> fromBytes(const std::vector<std::uint8_t>& bytes);

    // Loads the first `length` bytes; throws qorkit::Error when they are not a readable sound.
    void loadCompressedDataFromByteArray(const qorkit::Ref<utils::ByteArray>& bytes, std::size_t length);

    // Milliseconds; 0 while nothing is loaded.
    double get_length() const { return _lengthMs; }

    // Starts at `startTime` ms and plays the sound `loops` times (0 and 1 both play it once).
    // Null when nothing is loaded.
    qorkit::Ref<SoundChannel> play(double startTime = 0, int loops = 0,
                                   std::optional<SoundTransform> transform = std::nullopt);

private:
    bool _load(SoundDecoder::Bytes bytes);

    SoundDecoder::Bytes _bytes;
    double _lengthMs = 0;
    int _rate = 0;
};

}  // namespace nme::media
