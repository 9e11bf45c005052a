// Loading and starting framework sounds.
#include "qorkit/sys/flash/Sound.h"

#include "nme/media/SoundChannel.h"

namespace qorkit::sys::flash {

// Decodes compressed bytes into a sound and starts playback; the callbacks run before _new()
// returns. Null bytes give an empty sound with no callback, and a decoding exception calls onError
// but still returns the sound.
Ref<nme::media::Sound> Sound::_new(const Ref<nme::utils::ByteArray>& bytes,
                                   std::function<void(const Ref<nme::media::Sound>&)> onComplete,
                                   std::function<void()> onError) {
    auto sound = make<nme::media::Sound>();
    if (!bytes) return sound;
    try {
        sound->loadCompressedDataFromByteArray(bytes, bytes->length());
    } catch (const std::exception&) {
        if (onError) onError();
        return sound;
    }
    if (onComplete) onComplete(sound);
    return sound;
}

Ref<nme::media::SoundChannel> Sound::play(const Ref<nme::media::Sound>& sound, double startTime, int loops) {
    if (!sound) return nullptr;
    // Looped playback ignores startTime: startTime 500 with 3 loops starts at 0.
    return sound->play(loops > 0 ? 0 : startTime, loops);
}

}  // namespace qorkit::sys::flash
