// The chapter through which practice plays the activity game: it starts the activity world once it
// has both its settings and a save, brings the child back into that same world after a game planet's
// minigame, and counts the game as completed when the activity world ends (its party or the back
// button), once per game.
#pragma once

#include "kqcore/Chapter.h"

namespace kqcore::vuvevidov {

class VuvevidovSettings;

class VuvevidovChapter : public kqcore::Chapter {
public:
    static constexpr const char* kClassName = "kqcore.vuvevidov.VuvevidovChapter";
    static constexpr const char* CHAPTER_ID = "practice_adventure";
    static constexpr const char* WORLD_CLASS = "kqcore.vuvevidov.VuvevidovWorld";

    qorkit::Ref<VuvevidovSettings> settings;

    VuvevidovChapter();
    ~VuvevidovChapter() override;

    const qorkit::Ref<VuvevidovSettings>& set_settings(const qorkit::Ref<VuvevidovSettings>& value);
    void tryStart();

    void loadGameForSave(const qorkit::Ref<session::Save>& save) override;
    void debugStart() override;
    void transitionToNextWorld() override;

private:
    bool _reportedComplete = false;
};

}  // namespace kqcore::vuvevidov
