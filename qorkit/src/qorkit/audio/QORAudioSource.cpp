// Active and free lists of an audio source.
#include "qorkit/audio/QORAudioSource.h"

#include "qorkit/audio/QORAudioMixer.h"

namespace qorkit::audio {

QORAudioSource::QORAudioSource() = default;
QORAudioSource::~QORAudioSource() = default;

int QORAudioSource::play(const Ref<nme::media::Sound>& sound, double volume, bool loop) {
    if (!sound) return 0;
    // The handle is valid at once, though the sound itself starts only when the record is next
    // updated or resumed.
    return addSound(sound, volume, loop)->id;
}

ActiveSound* QORAudioSource::addSound(const Ref<nme::media::Sound>& sound, double volume, bool loop) {
    ActiveSound* record = _firstPool;
    if (record) {
        _firstPool = record->next;
    } else {
        // The lists link records by raw pointer. Each record is allocated on its own, so those
        // links hold when the vector grows.
        _records.push_back(std::make_unique<ActiveSound>());
        record = _records.back().get();
    }
    record->init(sound, volume, loop);
    record->next = _firstActive;
    _firstActive = record;
    ++activeSounds;
    return record;
}

int QORAudioSource::playSection(const Ref<nme::media::Sound>& sound, double start, double end, double volume) {
    if (!sound) return 0;
    ActiveSound* record = addSound(sound, volume, false);
    // Right after init the duration is 0, so an end of -1 leaves it to play() to fill in the
    // sound's length. An end of 0 has the same effect.
    record->setPlaybackRegion(start, end > -1 ? end : record->duration);
    return record->id;
}

bool QORAudioSource::stop(std::optional<int> handle) {
    if (handle) {
        ActiveSound* record = getSoundForHandle(*handle);
        if (!record) return false;
        // The record stays in the active list and in activeSounds until the next unpaused update
        // finds it complete and recycles it.
        record->reset();
        return true;
    }
    for (ActiveSound* s = _firstActive; s; s = s->next) s->reset();
    return true;
}

bool QORAudioSource::setVolume(int handle, double volume) {
    ActiveSound* record = getSoundForHandle(handle);
    if (!record) return false;
    record->setVolume(volume);
    return true;
}

bool QORAudioSource::getPlaying(int handle) const {
    ActiveSound* record = getSoundForHandle(handle);
    return record && record->get_playing();
}

bool QORAudioSource::getPaused(int handle) const {
    ActiveSound* record = getSoundForHandle(handle);
    return record && record->get_paused();
}

bool QORAudioSource::getComplete(int handle) const {
    ActiveSound* record = getSoundForHandle(handle);
    // An unknown handle gives false here; it is the mixer that treats a handle no source knows as
    // complete.
    return record && record->get_complete();
}

bool QORAudioSource::exists(int handle) const { return getSoundForHandle(handle) != nullptr; }

ActiveSound* QORAudioSource::getSoundForHandle(int handle) const {
    // A reset record carries id 0 until it is recycled: it answers to no handle.
    if (handle == 0) return nullptr;
    for (ActiveSound* s = _firstActive; s; s = s->next)
        if (s->id == handle) return s;
    return nullptr;
}

bool QORAudioSource::set_paused(bool value) {
    // Without this test a repeated false would call play() on records that already play and open a
    // second channel for each.
    if (value == paused) return value;
    for (ActiveSound* s = _firstActive; s; s = s->next) {
        if (value)
            s->pause();
        else
            s->play();
    }
    paused = value;
    return value;
}

void QORAudioSource::update(double dt) {
    QORComponent::update(dt);
    if (paused) return;
    ActiveSound* previous = nullptr;
    ActiveSound* s = _firstActive;
    while (s) {
        // Read first, because recycling overwrites the link with the one of the free list.
        ActiveSound* next = s->next;
        // Tested before advancing, so a record that reaches its end in this step is recycled in
        // the next one. With a duration of 1 and steps of 0.4, a playing record gets to 1.2 in the
        // third step and is recycled in the fourth.
        if (s->get_complete()) {
            if (previous)
                previous->next = next;
            else
                _firstActive = next;
            // This also clears the id, so an old handle can't match the record once it is reused.
            s->reset();
            s->next = _firstPool;
            _firstPool = s;
            --activeSounds;
        } else {
            s->update(dt);
            previous = s;
        }
        s = next;
    }
}

void QORAudioSource::dispose() {
    QORComponent::dispose();
    ActiveSound* s = _firstActive;
    while (s) {
        ActiveSound* next = s->next;
        s->reset();
        s->next = _firstPool;
        _firstPool = s;
        s = next;
    }
    // Emptied before the mixer lets go, since its remove() pauses this source and walks the active
    // list.
    _firstActive = nullptr;
    activeSounds = 0;
    // Last step: the mixer may hold the only reference to this source.
    if (mixer) mixer->remove(this);
}

}  // namespace qorkit::audio
