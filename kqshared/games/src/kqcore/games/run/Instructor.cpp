/*
 * Gives a collectable its picture and a one-shot sound, with activated as the guard between the
 * first touch and the next reset.
 */
#include "kqcore/games/run/Instructor.h"

#include "kqcore/phonics/BaseLearningData.h"
#include "nme/media/Sound.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/sys/flash/Draw.h"

namespace kqcore::games::run {

Instructor::Instructor() = default;
Instructor::~Instructor() = default;

void Instructor::init(const qorkit::Ref<qorkit::RefCounted>& asset) {
    qorkit::Ref<qorkit::RefCounted> shown = asset;
    if (!shown) {
        auto disc = qorkit::make<qorkit::sys::flash::Draw>(0xFF00FFu);
        disc->circle(0, 0, 20);
        shown = disc;
    }
    QORObject::init(shown);
}

void Instructor::activate(qorkit::QORObject*) {
    if (activated) return;
    // Set before the data check, so an item with nothing to say is spent too.
    activated = true;
    if (data) qorkit::audio::QORAudio::play(data->get_sound());
}

void Instructor::reset() { activated = false; }

}  // namespace kqcore::games::run
