// The spellbook of the planet's last mission: opened once, it shows the mission's sentences and
// words across both pages, and has no close button (the mission closes it).
#pragma once

#include "kq3/world/objects/BookBase.h"

namespace kq3::world::missions {

class SpellbookEndBook : public objects::BookBase {
public:
    static constexpr const char* kClassName = "kq3.world.missions.SpellbookEndBook";
    static constexpr const char* NARR_HELP = "kq3/assets/audio/narration/narr_HelpCompleteSpell.wav";

    qorkit::Ref<qorkit::QORObject> ui;
    bool _used = false;

    SpellbookEndBook();
    ~SpellbookEndBook() override;

    void activate(kqcore::monster::Monster* monster) override;
    void bookOpened() override;
    void buildBookUI(objects::BookUI& bookUI) override;
};

}  // namespace kq3::world::missions
