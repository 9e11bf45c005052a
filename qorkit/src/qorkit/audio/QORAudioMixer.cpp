// Walks of the mixer's sources.
#include "qorkit/audio/QORAudioMixer.h"

#include <algorithm>

#include "qorkit/audio/QORAudio.h"
#include "qorkit/audio/QORAudioSource.h"

namespace qorkit::audio {

QORAudioMixer::QORAudioMixer() = default;
QORAudioMixer::~QORAudioMixer() {
    // Sources are shared and may outlive the mixer, so their raw back pointer is cleared.
    for (auto& s : _sources) s->mixer = nullptr;
}

void QORAudioMixer::add(const Ref<QORAudioSource>& source) {
    if (!source) return;
    // The removal below drops the old mixer's reference, and this one keeps the source alive until
    // it is in the new list.
    Ref<QORAudioSource> keep = source;
    if (source->mixer) source->mixer->remove(source.get());
    // Needed after a move, because remove() leaves the source paused.
    source->set_paused(false);
    source->mixer = this;
    _sources.push_back(source);
}

void QORAudioMixer::remove(QORAudioSource* source) {
    if (!source || source->mixer != this) return;
    // The erase below may drop the last other reference while the source is still in use here.
    Ref<QORAudioSource> keep(source);
    source->set_paused(true);
    source->mixer = nullptr;
    auto it = std::find(_sources.begin(), _sources.end(), source);
    if (it != _sources.end()) _sources.erase(it);
    // Passing null falls back to the core source without adding anything to this list.
    if (QORAudio::defaultSource().get() == source) QORAudio::setDefaultSource(nullptr);
}

bool QORAudioMixer::stop(int handle) {
    // Ids are unique in the process, so the first source that knows the handle is the right one.
    // Handle 0 matches no record and gives false.
    for (auto& s : _sources)
        if (s->stop(handle)) return true;
    return false;
}

bool QORAudioMixer::setVolume(int handle, double volume) {
    for (auto& s : _sources)
        if (s->setVolume(handle, volume)) return true;
    return false;
}

void QORAudioMixer::pause() { setPaused(true); }
void QORAudioMixer::play() { setPaused(false); }

void QORAudioMixer::setPaused(bool value) {
    for (auto& s : _sources) s->set_paused(value);
}

bool QORAudioMixer::getPlaying(int handle) const {
    if (handle == 0) return false;
    return std::any_of(_sources.begin(), _sources.end(), [&](auto& s) { return s->getPlaying(handle); });
}

bool QORAudioMixer::getPaused(int handle) const {
    if (handle == 0) return false;
    return std::any_of(_sources.begin(), _sources.end(), [&](auto& s) { return s->getPaused(handle); });
}

bool QORAudioMixer::getComplete(int handle) const {
    // Tested first, because no source knows handle 0 and the last line would report it as
    // complete.
    if (handle == 0) return false;
    for (auto& s : _sources)
        if (s->exists(handle)) return s->getComplete(handle);
    // A handle no source knows any more belongs to a finished, recycled sound.
    return true;
}

void QORAudioMixer::update(double dt) {
    // By index: a sound's end may not change the list, but a source's update must not invalidate the walk.
    for (std::size_t i = 0; i < _sources.size(); ++i) _sources[i]->update(dt);
}

}  // namespace qorkit::audio
