// The engine's view of a framework sound channel: volume, position and stop as static operations.
#pragma once

#include "nme/media/SoundChannel.h"

namespace qorkit::sys::flash {

struct SoundChannel {
    SoundChannel() = delete;

    static double get_volume(const Ref<nme::media::SoundChannel>& channel) {
        return channel->get_soundTransform().volume;
    }
    static double set_volume(const Ref<nme::media::SoundChannel>& channel, double v) {
        nme::media::SoundTransform t = channel->get_soundTransform();
        t.volume = v;
        channel->set_soundTransform(t);
        return v;
    }
    // Milliseconds.
    static double get_position(const Ref<nme::media::SoundChannel>& channel) { return channel->get_position(); }
    static void stop(const Ref<nme::media::SoundChannel>& channel) { channel->stop(); }
};

}  // namespace qorkit::sys::flash
