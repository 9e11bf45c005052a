/*
 * Runs a word riddle from its entrance to its removal. init builds the rainbow and buttons, and
 * added then places them and starts the narration, so init must come first. The active flag
 * decides whether taps count: it is raised once the answer has been said and lowered by a wrong
 * tap or by dismiss. A right tap and a timeout both end in dismiss, which tells the owner, folds
 * the game away and then kills it.
 */
#include "kq2/world/PirateGame.h"

#include "kqcore/Audio.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/UIUtils.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kq2::world {

using kqcore::phonics::CapsuleView;
using qorkit::QORScript;
using qorkit::Ref;

namespace {
const std::string AUDIO = "kq2/assets/audio/";
// The answer must stay second, because sayAnswerThenOpen speaks the button at index 1.
const char* const WORDS[] = {"boot", PirateGame::ANSWER, "hoot"};
}  // namespace

PirateGame::PirateGame() = default;
PirateGame::~PirateGame() = default;

void PirateGame::init() {
    BOOT_LOOT_HOOT = AUDIO + "ending/narr_bootloothoot.mp3";
    CAN_YOU_CLICK = AUDIO + "phonics/narr_CanYouClickOnTheWord.mp3";
    FAIL = AUDIO + "phonics/narr_NoThatsNotItTryAndFind.mp3";
    _listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    QORObject::init(Ref<qorkit::RefCounted>());
    _rainbow = qorkit::make<kqcore::ui::Rainbow>();
    addObject(_rainbow.get());
    set_scrollRatio(0);
    set_zIndex(10000);
    add(_listener);
    for (const char* text : WORDS) {
        Ref<CapsuleView> button = qorkit::make<CapsuleView>(kqcore::Phonics::getWord(std::string(text)), 0);
        kqcore::ui::UIUtils::buttonify(*button, [this](qorkit::ui::QORUIEvent* event) { onpuzzleButtonActivate(event); });
        _wordButtons.push_back(button);
        addObject(button.get());
    }
}

void PirateGame::added() {
    QORObject::added();
    layout();
    reveal(true);
}

void PirateGame::layout() {
    if (!world) return;
    const double w = world->camera->viewportWidth, h = world->camera->viewportHeight;
    _rainbow->setPosition(w / 2, h / 2);
    const double n = static_cast<double>(_wordButtons.size());
    for (std::size_t i = 0; i < _wordButtons.size(); ++i) {
        CapsuleView& button = *_wordButtons[i];
        // The buttons split the width into n + 1 equal gaps: with three buttons and a width of
        // 1000 they stand at 250, 500 and 750. They start transparent so that reveal can fade them
        // in.
        button.setPosition((static_cast<double>(i) + 1) * w / (n + 1), h / 2);
        button.set_alpha(0);
        if (button.visual) button.visual->set_scaleFactor(2);
    }
}

// Appends to the caller's script, so taps open only after whatever narration the caller queued
// first, and one second after the answer starts.
void PirateGame::sayAnswerThenOpen(QORScript& script) {
    CapsuleView* answer = _wordButtons.size() >= 2 ? _wordButtons[1].get() : nullptr;
    script.exec([answer] {
              if (answer) answer->say(false);
          })
        .wait(1.0)
        .exec([this] {
            kqcore::Audio::good();
            active = true;
        });
}

void PirateGame::reveal(bool animated) {
    if (_wordButtons.empty()) dismiss();
    kqcore::Audio::chimes();
    if (animated) qorkit::QORAnimator::start(0.3);
    if (world) _rainbow->setWidth(world->camera->viewportWidth);
    for (const Ref<CapsuleView>& button : _wordButtons) button->set_alpha(1);
    if (animated) qorkit::QORAnimator::end();
    Ref<QORScript> script = qorkit::make<QORScript>();
    script->playSound(BOOT_LOOT_HOOT).wait(0).playSound(CAN_YOU_CLICK).wait(0);
    sayAnswerThenOpen(*script);
    run(script);
}

void PirateGame::onpuzzleButtonActivate(qorkit::ui::QORUIEvent* event) {
    if (!active) return;
    auto* view = event ? dynamic_cast<CapsuleView*>(event->target) : nullptr;
    // A null event, another kind of target or data that is not a WordData leaves word null, which
    // is handled as a wrong answer. A word without text also fails the comparison with "loot".
    auto* word = view ? dynamic_cast<kqcore::phonics::WordData*>(view->data.get()) : nullptr;
    if (word && word->get_text() == std::optional<std::string>(ANSWER)) {
        dismiss();
        return;
    }
    // Taps are shut out while the rejection plays, so a second wrong tap cannot start another
    // script over it.
    active = false;
    Ref<QORScript> script = qorkit::make<QORScript>();
    script->playSound(FAIL).wait(0);
    sayAnswerThenOpen(*script);
    run(script);
}

void PirateGame::dismiss() {
    if (_dismissed) return;
    // Set before onComplete runs, so a callback that calls dismiss again returns at once.
    _dismissed = true;
    active = false;
    qorkit::QORAnimator::start(0.3);
    for (const Ref<CapsuleView>& button : _wordButtons) {
        button->setScale(0, 0);
        button->set_alpha(0);
    }
    // The width scale is kept and only the height goes to 0, so the rainbow folds flat.
    _rainbow->setScale(_rainbow->get_scale().x, 0);
    if (onComplete) onComplete();
    // The weak handle does not keep the game alive; if it is gone when the animation ends, kill is
    // skipped.
    qorkit::Weak<PirateGame> self(this);
    qorkit::QORAnimator::end([self] {
        if (PirateGame* game = self.get()) game->kill();
    });
}

void PirateGame::addTimeout(double seconds, qorkit::Func<void()> callback) {
    Ref<QORScript> script = qorkit::make<QORScript>();
    script->wait(seconds).exec([this, callback] {
        // If the game was already dismissed this call does nothing, but the callback below still
        // runs.
        dismiss();
        if (callback) callback();
    });
    run(script);
}

}  // namespace kq2::world
