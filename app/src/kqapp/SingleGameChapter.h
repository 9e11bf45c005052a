// The chapter through which practice runs one minigame on chosen letter-sounds, outside any
// edition's story: it starts the minigame once it has the game, the minigame's properties and a
// save, and reports itself complete when the minigame's world is done.
#pragma once

#include "kqcore/Chapter.h"

namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame

namespace kqapp {

class SingleGameChapter : public kqcore::Chapter {
public:
    static constexpr const char* CHAPTER_ID = "practice_single_game";

    SingleGameChapter();

    const qorkit::Ref<kqcore::minigame::GameInstanceProperties>& get_gameProperties() const { return _gameProperties; }
    const qorkit::Ref<kqcore::minigame::GameInstanceProperties>& set_gameProperties(
        const qorkit::Ref<kqcore::minigame::GameInstanceProperties>& properties);
    void tryStart();

    void loadGameForSave(const qorkit::Ref<kqcore::session::Save>& save) override;
    void debugStart() override;
    void transitionToNextWorld() override;

private:
    qorkit::Ref<kqcore::minigame::GameInstanceProperties> _gameProperties;
};

}  // namespace kqapp
