// The property layout that the race, toy-ship, super-jump and dash games share, read from their
// level-data instance: "background_color", "object_count" and "long_intro". Level data is outside
// input: a missing key keeps its default, a value of the wrong type is reported with the standard
// reader's message and also keeps its default, so a bad level never stops the game.
#pragma once

#include "kqcore/minigame/AdventureProperties.h"

#include <cstdint>

namespace kqcore::games {

class BasicProperties : public minigame::AdventureProperties {
public:
    static constexpr int32_t DEFAULT_BACKGROUND_COLOR = 0x00BE85;

    int32_t backgroundColor = DEFAULT_BACKGROUND_COLOR;
    bool longIntro = false;
    int32_t objectCount = 3;

    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::games
