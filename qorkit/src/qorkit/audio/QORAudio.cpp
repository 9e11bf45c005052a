// The facade's class state: core source, default source and mixer.
#include "qorkit/audio/QORAudio.h"

#include <memory>

#include "qorkit/audio/QORAudioMixer.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

namespace qorkit::audio {

namespace {
struct State {
    Ref<QORAudioSource> coreSource;
    Ref<QORAudioSource> defaultSource;
    std::unique_ptr<QORAudioMixer> mixer;

    State() { build(); }
    void build() {
        coreSource = make<QORAudioSource>();
        defaultSource = coreSource;
        mixer = std::make_unique<QORAudioMixer>();
        mixer->add(coreSource);
    }
};

// Never destroyed: at exit it would outlive the signal pool and the sound mixer it refers to.
State& state() {
    static State& s = *new State;
    static const bool hooked = ResetHooks::add([] { QORAudio::_resetForTests(); });
    (void)hooked;
    return s;
}
}  // namespace

QORAudio::QORAudio() { throw Error("Static class, don't instantiate"); }

QORAudioMixer& QORAudio::mixer() { return *state().mixer; }
const Ref<QORAudioSource>& QORAudio::defaultSource() { return state().defaultSource; }
const Ref<QORAudioSource>& QORAudio::_coreSource() { return state().coreSource; }

void QORAudio::setDefaultSource(const Ref<QORAudioSource>& source) {
    State& s = state();
    // Added before it becomes the default: re-adding a source the mixer already holds takes it out
    // first, which would otherwise hand the default back to the core source.
    if (source) s.mixer->add(source);
    s.defaultSource = source ? source : s.coreSource;
}

int QORAudio::play(const Ref<nme::media::Sound>& sound, double volume, bool loop) {
    return state().defaultSource->play(sound, volume, loop);
}

int QORAudio::playSection(const Ref<nme::media::Sound>& sound, double start, double end, double volume) {
    return state().defaultSource->playSection(sound, start, end, volume);
}

bool QORAudio::stop(std::optional<int> handle) { return mixer().stop(handle.value_or(0)); }
bool QORAudio::setVolume(int handle, double volume) { return mixer().setVolume(handle, volume); }
bool QORAudio::playing(int handle) { return mixer().getPlaying(handle); }
bool QORAudio::paused(int handle) { return mixer().getPaused(handle); }
bool QORAudio::complete(int handle) { return mixer().getComplete(handle); }
void QORAudio::update(double dt) { mixer().update(dt); }

void QORAudio::_resetForTests() {
    State& s = state();
    s.mixer.reset();
    s.build();
}

}  // namespace qorkit::audio
