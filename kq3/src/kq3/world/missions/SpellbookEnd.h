// A planet's last mission: the prince stands by the spellbook; the child opens it and completes its
// two spell sentences by tapping, for each, the right word of a row (a wrong word spins back with a
// hint). Then the book closes, the prince is banished into the sky, the monster flips free of the
// ice, the congratulations follow and the narrator sends the child back into space. Advanced players
// hear of a princess instead. Completing it completes the planet.
#pragma once

#include "kqcore/world/missions/Mission.h"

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

    std::vector<qorkit::Ref<kqcore::phonics::CapsuleView>> _sentences;
    std::vector<qorkit::Ref<kqcore::phonics::CapsuleView>> _words;
    int _currentSentenceIndex = 0;
    qorkit::Ref<SpellbookEndBook> _spellbook;
    qorkit::Ref<critters::Prince> _prince;
    qorkit::Ref<SpellbookEndProperties> _spellbookProperties;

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

private:
    const std::string& _narration(const std::string& ordinary, const std::string& princess) const;
    // The sentence of the given index (0 or 1) as this player reads it.
    std::optional<std::string> _sentence(int index) const;
};

}  // namespace missions
}  // namespace kq3::world
