// A planet's last mission: the prince stands by the spellbook; the child opens it and completes its
// two spell sentences by tapping, for each, the right word of a row (a wrong word spins back with a
// hint). Then the book closes, the prince is banished into the sky, the monster flips free of the
// ice, the congratulations follow and the narrator sends the child back into space. Advanced players
// hear of a princess instead. Completing it completes the planet. The gaps fill in order, so the
// sentence whose turn it is stands out in a golden ring and the one still to come is faded.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class CapsuleView;
}
namespace qorkit {
class QORScript;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kq3::world {
namespace critters {
class Prince;
}
namespace missions {

class SpellbookEndBook;
class SpellbookEndProperties;

class SpellbookEnd : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.SpellbookEnd";
    static constexpr const char* TYPE_NAME = "spellbook";
    static constexpr const char* NARR_ASSETS = "kq3/assets/audio/narration/";
    static const std::string NARR_GET_BOOK, NARR_GET_BOOK_PRINCESS, NARR_WHERE_GOBLIN_GONE,
        NARR_WHERE_GOBLIN_PRINCESS_GONE, NARR_GOBLIN_BANISHED, NARR_GOBLIN_PRINCESS_BANISHED, NARR_FREE_FROM_ICE,
        NARR_FREE_FROM_ICE_PRINCESS, NARR_NOT_RIGHT, NARR_PICK_WORD;
    static constexpr const char* POKE = "kq3/assets/audio/sfx/sfx_poke.wav";
    static constexpr double SENTENCE_WIDTH = 580, SENTENCE_HEIGHT = 120;
    static constexpr double WAITING_SENTENCE_ALPHA = 0.35;
    static constexpr uint32_t LIVE_RING_COLOUR = 0xFFC629;
    static constexpr double LIVE_RING_WIDTH = 7;
    static constexpr double SENTENCE_TEXT_SIZE = 40;   // the capsule's own
    static constexpr double SMALLEST_SENTENCE_TEXT = 28;
    static constexpr std::size_t SENTENCE_LINES = 2;  // what the sentence's capsule holds
    static constexpr int SENTENCE_TEXT_WIDTH = 540;    // clear of the capsule's round ends

    std::vector<qorkit::Ref<kqcore::phonics::CapsuleView>> _sentences;
    std::vector<qorkit::Ref<kqcore::phonics::CapsuleView>> _words;
    int _currentSentenceIndex = 0;
    qorkit::Ref<SpellbookEndBook> _spellbook;
    qorkit::Ref<critters::Prince> _prince;
    qorkit::Ref<SpellbookEndProperties> _spellbookProperties;
    qorkit::Ref<qorkit::QORObject> _liveRing;  // behind the sentence being completed

    SpellbookEnd();
    ~SpellbookEnd() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    qorkit::Ref<qorkit::QORScript> getIntro();
    void enableWordButtons();
    void disableWordButtons();
    void wordSelected(qorkit::ui::QORUIEvent* event);
    static qorkit::Ref<qorkit::QORScript> getWrongWordScript(const qorkit::Ref<kqcore::phonics::CapsuleView>& word,
                                                             const qorkit::geom::QORVector2D& startPosition);
    qorkit::Ref<qorkit::QORScript> getDefeatPrince();
    void presentCongratulations();
    void playWhereIsPrince();

    // Rings the sentence being completed, fades those after it and shows the filled ones plainly;
    // with `pulse` the ringed sentence swells once, to draw the eye to it.
    void markLiveSentence(bool pulse);
    // The sentence with its first run of blanks taken by the word.
    static std::string fillGap(const std::string& sentence, const std::string& word);
    // Shows a sentence's text wrapped clear of the capsule's ends, at the largest size (down to the
    // smallest) at which both it and `filled`, its form once its gap is filled, take no more lines
    // than the capsule holds: the text keeps its size when the word lands.
    static void fitSentence(kqcore::phonics::CapsuleView& sentence, const std::optional<std::string>& text,
                            const std::string& filled);

private:
    const std::string& _narration(const std::string& ordinary, const std::string& princess) const;
    // The sentence of the given index (0 or 1) as this player reads it.
    std::optional<std::string> _sentence(int index) const;
};

}  // namespace missions
}  // namespace kq3::world
