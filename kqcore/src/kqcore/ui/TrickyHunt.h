// The short exercise of finding a tricky word in a sentence: yellow word capsules in a blue capsule
// over a rainbow, a narration asks for the word, and the child taps until the right one is found.
// With a tricky character it jumps into the sentence first and out of the right word at the end.
// Input is off during every sequence and on only while a tap is awaited. Starts when added.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <functional>

namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui
namespace kqcore::phonics {
class CapsuleView;
class SentenceData;
class SentenceView;
class WordData;
}  // namespace kqcore::phonics
namespace kqcore::trickys {
class Tricky;
}

namespace kqcore::ui {

class Rainbow;

class TrickyHunt : public qorkit::QORObject {
public:
    static constexpr double SENTENCE_WIDTH = 600;
    static constexpr double CAPSULE_PADDING = 50;
    static constexpr const char* NARRATION_FOLDER = "kqworld/assets/trickys/";

    TrickyHunt();
    ~TrickyHunt() override;

    // With a tricky, the word to find is its record's word and `word` is not used.
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<phonics::SentenceData>& sentence, const qorkit::Ref<trickys::Tricky>& tricky = nullptr,
              const qorkit::Ref<phonics::WordData>& word = nullptr);
    QORKIT_HIDES_BASE_OVERLOADS_END

    std::function<void()> onComplete;
    qorkit::Ref<Rainbow> _rainbow;
    qorkit::Ref<qorkit::QORObject> _sentenceCapsule;
    qorkit::Ref<phonics::SentenceView> _sentenceView;
    qorkit::Ref<trickys::Tricky> _tricky;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    qorkit::Ref<phonics::WordData> _word;

    void added() override;
    void reveal();
    void layoutSentence();
    void wordActivated(qorkit::ui::QORUIEvent* event);
    void choseCorrect(phonics::CapsuleView& capsule);
    void choseWrong();
    void lockUI();
    void unlockUI();
};

}  // namespace kqcore::ui
