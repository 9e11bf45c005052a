// The engine's view of a framework sound: the same object, through a few static operations.
#pragma once

#include <functional>

#include "nme/media/Sound.h"
#include "nme/utils/ByteArray.h"

namespace nme::media {
class SoundChannel;
}

namespace qorkit::sys::flash {

struct Sound {
    Sound() = delete;

    // Always returns a sound, empty when the bytes cannot be decoded (then onError runs).
    static Ref<nme::media::Sound> _new(const Ref<nme::utils::ByteArray>& bytes,
                                       std::function<void(const Ref<nme::media::Sound>&)> onComplete = nullptr,
                                       std::function<void()> onError = nullptr);
    // The sounds of this platform are decoded on demand, so they are always ready.
    static bool get_loaded(const Ref<nme::media::Sound>&) { return true; }
    static bool get_error(const Ref<nme::media::Sound>&) { return false; }
    // Milliseconds.
    static double get_length(const Ref<nme::media::Sound>& sound) { return sound ? sound->get_length() : 0; }
    // A looping start (loops above 0) always begins at the start of the sound.
    static Ref<nme::media::SoundChannel> play(const Ref<nme::media::Sound>& sound, double startTime = 0,
                                              int loops = 0);
};

}  // namespace qorkit::sys::flash
