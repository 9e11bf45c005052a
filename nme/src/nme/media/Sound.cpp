/*
 * Keeps compressed bytes that have proved decodable and starts playbacks of them. Loading opens a
 * decoder just to check the data and take its length and rate; play() opens a fresh one, so
 * playbacks share the bytes but not a read position.
 */
#include "nme/media/Sound.h"

#include "nme/media/SoundChannel.h"
#include "nme/media/SoundMixer.h"
#include "qorkit/runtime/Error.h"

#include <cmath>

namespace nme::media {

qorkit::Ref<Sound> Sound::fromBytes(const std::vector<std::uint8_t>& bytes) {
    auto s = qorkit::make<Sound>();
    if (!s->_load(std::make_shared<const std::vector<std::uint8_t>>(bytes))) return nullptr;
    return s;
}

void Sound::loadCompressedDataFromByteArray(const qorkit::Ref<utils::ByteArray>& bytes, std::size_t length) {
    if (!bytes) throw qorkit::Error("Sound: no bytes to load");
    std::size_t n = std::min(length, bytes->length());
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes->data.begin(),
                                                                  bytes->data.begin() + static_cast<std::ptrdiff_t>(n));
    if (!_load(copy)) throw qorkit::Error("Sound: unreadable sound data");
}

bool Sound::_load(SoundDecoder::Bytes bytes) {
    // Members change after the probe succeeds, so a failed load leaves an earlier sound playable.
    auto probe = SoundDecoder::open(bytes);
    if (!probe) return false;
    _bytes = std::move(bytes);
    _lengthMs = probe->lengthMs();
    _rate = probe->sampleRate();
    return true;
}

qorkit::Ref<SoundChannel> Sound::play(double startTime, int loops, std::optional<SoundTransform> transform) {
    if (!_bytes) return nullptr;
    auto decoder = SoundDecoder::open(_bytes);
    if (!decoder) return nullptr;
    SoundTransform t = transform.value_or(SoundTransform());
    // Milliseconds to source frames: 500 ms at 44100 Hz is frame 22050. Negative times become 0.
    auto start = static_cast<std::int64_t>(std::llround(std::max(0.0, startTime) * _rate / 1000.0));
    SoundMixer& mixer = SoundMixer::instance();
    auto voice = mixer.start(std::move(decoder), start, loops, t);
    auto channel = qorkit::make<SoundChannel>(voice, _rate, t);
    // The voice may already have run out by now; its completion is still noticed, because the pump
    // tests the finished flag.
    mixer._track(channel);
    return channel;
}

}  // namespace nme::media
