/*
 * Runs a short listening game in which the child must find one word in a sentence. init builds the
 * sentence and decides the target word, and being added to a parent starts the reveal script, with
 * or without a tricky. Input stays locked while a script talks or animates. A wrong choice repeats
 * the target's sound and unlocks again, while the right one plays a closing script that kills the
 * hunt and leads to onComplete.
 */
#include "kqcore/ui/TrickyHunt.h"

#include "kqcore/Audio.h"
#include "kqcore/Narr.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceView.h"
#include "kqcore/phonics/SentenceWord.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/UIUtils.h"

#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kqcore::ui {

using phonics::CapsuleView;
using qorkit::Ref;

namespace {

std::string narration(const char* file) { return Narr::getPath(std::string(TrickyHunt::NARRATION_FOLDER) + file); }

}  // namespace

TrickyHunt::TrickyHunt() = default;
TrickyHunt::~TrickyHunt() = default;

void TrickyHunt::init(const Ref<phonics::SentenceData>& sentence, const Ref<trickys::Tricky>& tricky,
                      const Ref<phonics::WordData>& word) {
    auto listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    QORObject::init(Ref<qorkit::RefCounted>());
    _listener = listener.get();
    add(listener);

    _sentenceView = qorkit::make<phonics::SentenceView>(sentence, SENTENCE_WIDTH, 2, static_cast<int32_t>(0xFFFEEE07),
                                                        static_cast<int32_t>(0xFF5EA6C8));
    // Centres the sentence on the capsule's origin, so scaling the capsule grows both from the
    // middle.
    _sentenceView->setPosition(-SENTENCE_WIDTH / 2, -_sentenceView->height / 2);
    // The button handlers hold a weak reference, so a press arriving after the hunt is gone does
    // nothing.
    qorkit::Weak<TrickyHunt> self(this);
    for (const auto& capsule : _sentenceView->wordViews)
        UIUtils::buttonify(*capsule, [self](qorkit::ui::QORUIEvent* event) {
            if (TrickyHunt* hunt = self.get()) hunt->wordActivated(event);
        });

    auto blue = qorkit::make<qorkit::sys::flash::Draw>(0xFF5EA6C8u);
    blue->capsule(0, 0, SENTENCE_WIDTH + CAPSULE_PADDING, _sentenceView->height + CAPSULE_PADDING);
    _sentenceCapsule = qorkit::make<qorkit::QORObject>(Ref<qorkit::RefCounted>(blue));
    _sentenceCapsule->addObject(_sentenceView.get());
    addObject(_sentenceCapsule.get());

    _tricky = tricky;
    // A tricky brings its own word, and the word argument counts only when there is no tricky.
    if (tricky) {
        tricky->set_autoZIndex(false);
        tricky->set_zIndex(100);
        tricky->visual->set_anchor(9);
        _word = tricky->trickyData ? tricky->trickyData->word : nullptr;
    } else {
        _word = word;
    }
}

// The reveal waits until here because it sizes the rainbow from the world's camera, falling back
// to the sentence width if either is absent.
void TrickyHunt::added() {
    QORObject::added();
    reveal();
}

void TrickyHunt::layoutSentence() {
    _sentenceView->layoutWords(2, SENTENCE_WIDTH);
    for (const auto& capsule : _sentenceView->wordViews) capsule->set_alpha(1);
}

void TrickyHunt::reveal() {
    lockUI();
    _rainbow = qorkit::make<Rainbow>();
    addObject(_rainbow.get());
    _rainbow->set_zIndex(-2);
    _rainbow->setWidth(world && world->camera ? world->camera->viewportWidth : SENTENCE_WIDTH);
    if (_tricky) {
        addObject(_tricky.get());
        _tricky->setScale(2);
        // Starts above the centre at double size; the script drops it to the origin, then shrinks
        // it to half size and fades it out.
        _tricky->setPosition(0, -400);
    }
    // Starting pose for the script: rainbow and capsule collapsed, words stacked invisibly at the
    // sentence's centre. layoutSentence later spreads the words and makes them opaque.
    _rainbow->setScale(0, 1);
    _sentenceCapsule->setScale(0, 0);
    for (const auto& capsule : _sentenceView->wordViews) {
        capsule->setPosition(_sentenceView->width / 2, _sentenceView->height / 2);
        capsule->set_alpha(0);
    }

    // The hunt owns the scripts it runs, so their steps reach it through a raw pointer.
    TrickyHunt* hunt = this;
    auto wordSound = _word ? _word->get_sound() : nullptr;
    auto script = qorkit::make<qorkit::QORScript>();
    if (!_tricky) {
        script->playSound(narration("narr_WaitAMinuteLetsLearnATrickyWord.wav"))
            .wait()
            .playSound(Audio::fallSFX())
            .animate(0.5)
            .targetObject(_rainbow)
            .scale(1, 1)
            .targetObject(_sentenceCapsule)
            .scale(1, 1)
            .exec([hunt] { hunt->layoutSentence(); })
            .wait(0.5);
    } else {
        script->playSound(Audio::fallSFX())
            .animate(0.5)
            .targetObject(_rainbow)
            .scale(1, 1)
            .targetObject(_sentenceCapsule)
            .scale(1, 1)
            .end()
            .animate(0.5, 0, qorkit::tween::QOREasing::quadraticEaseIn)
            .targetObject(_tricky)
            .position(0, 0)
            .wait()
            .animate(1)
            .targetObject(_tricky)
            .scale(0.5, 0.5)
            .alpha(0)
            .exec([hunt] { hunt->layoutSentence(); })
            .wait(1)
            .playSound(narration("narr_TrickJumpedIntoSentence.wav"))
            .wait();
    }
    // Both openings continue here, and input opens only after the prompt and the target word have
    // played.
    script->playSound(narration("narr_CanYouClickOnTheWord.wav"))
        .wait()
        .playSound(wordSound)
        .wait()
        .exec([hunt] { hunt->unlockUI(); });
    run(script);
}

// A null event, a target that is no word capsule and a missing target word all count as a wrong
// choice.
void TrickyHunt::wordActivated(qorkit::ui::QORUIEvent* event) {
    auto* capsule = event ? dynamic_cast<CapsuleView*>(event->target) : nullptr;
    auto* slot = capsule ? dynamic_cast<phonics::SentenceWord*>(capsule->data.get()) : nullptr;
    if (slot && _word && slot->get_word() == _word) choseCorrect(*capsule);
    else choseWrong();
}

// Locking first keeps another press from starting a second script over this narration.
void TrickyHunt::choseWrong() {
    lockUI();
    TrickyHunt* hunt = this;
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(narration("narr_NoThatsNotItTryAndFind.wav"))
        .wait()
        .playSound(_word ? _word->get_sound() : nullptr)
        .wait()
        .exec([hunt] { hunt->unlockUI(); });
    run(script);
}

void TrickyHunt::choseCorrect(CapsuleView& capsule) {
    lockUI();
    const auto& at = capsule.get_position();
    // The capsule's position is relative to the sentence view, but the tricky is a child of the
    // hunt, so the point is converted through world coordinates.
    Ref<qorkit::geom::QORVector2D> inWorld = _sentenceView->convertLocalToWorld(qorkit::geom::QORVector2D(at.x, at.y));
    Ref<qorkit::geom::QORVector2D> point = convertWorldToLocal(*inWorld);
    TrickyHunt* hunt = this;
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(Audio::cheerSFX())
        .targetObject(_sentenceCapsule)
        .animate(0.5)
        .alpha(0)
        .end();
    if (_tricky) {
        Ref<trickys::Tricky> tricky = _tricky;
        // The tricky is still transparent and at half size from the reveal, so it seems to grow
        // out of the chosen word as it moves to the centre.
        script->targetObject(_tricky)
            .position(point->x, point->y)
            .animate(1)
            .alpha(1)
            .position(0, 0)
            .scale(2, 2)
            .wait()
            .exec([tricky] { tricky->set_open(true); })
            .wait(1.5)
            .playSound(Audio::fallSFX())
            .animate(0.5, 0, qorkit::tween::QOREasing::quadraticEaseOut)
            .moveBy(0, -600)
            .targetObject(_rainbow)
            .scale(1, 0)
            .wait();
    } else {
        script->targetObject(_rainbow).animate(0.5).scale(1, 0).wait(1);
    }
    // This path never unlocks the input, since the hunt ends here.
    script->exec([hunt] { hunt->kill(); });
    // The completion callback runs around the hunt's own removal, so it checks a weak reference
    // before touching onComplete.
    qorkit::Weak<TrickyHunt> self(this);
    run(script, [self] {
        if (TrickyHunt* h = self.get(); h && h->onComplete) h->onComplete();
    });
}

void TrickyHunt::lockUI() { _listener->set_interactionEnabled(false); }

// The reveal and a wrong choice both end here, so Audio::good is called each time the child may
// choose again.
void TrickyHunt::unlockUI() {
    _listener->set_interactionEnabled(true);
    Audio::good();
}

}  // namespace kqcore::ui
