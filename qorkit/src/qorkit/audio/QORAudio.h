// Static entry for game sounds: plays on the default source (the current world's, else the core
// source) and answers handle queries through the one process-wide mixer.
#pragma once

#include <optional>

#include "qorkit/runtime/Ref.h"

namespace nme::media {
class Sound;
}

namespace qorkit::audio {

class QORAudioMixer;
class QORAudioSource;

class QORAudio {
public:
    // Static class: constructing one throws.
    QORAudio();

    static QORAudioMixer& mixer();
    static const Ref<QORAudioSource>& defaultSource();
    static const Ref<QORAudioSource>& _coreSource();

    static void setDefaultSource(const Ref<QORAudioSource>& source);
    static int play(const Ref<nme::media::Sound>& sound, double volume = 1.0, bool loop = false);
    static int playSection(const Ref<nme::media::Sound>& sound, double start, double end = 0, double volume = 1.0);
    static bool stop(std::optional<int> handle);
    static bool setVolume(int handle, double volume);
    static bool playing(int handle);
    static bool paused(int handle);
    static bool complete(int handle);
    static void update(double dt);

    // Rebuilds the core source, default source and mixer (class-level state reset for tests).
    static void _resetForTests();
};

// A sound handle as a value, asking the mixer about itself.
struct QORAudioHandle {
    int handle = 0;

    bool get_playing() const { return QORAudio::playing(handle); }
    bool get_paused() const { return QORAudio::paused(handle); }
    bool get_complete() const { return QORAudio::complete(handle); }
    bool stop() const { return QORAudio::stop(handle); }
    bool setVolume(double volume) const { return QORAudio::setVolume(handle, volume); }
};

}  // namespace qorkit::audio
