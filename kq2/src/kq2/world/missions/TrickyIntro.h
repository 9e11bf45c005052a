// The mission with which the edition introduces tricky words: when the monster reaches it, the tricky
// word "no" shows up beside it, the narrator explains tricky words, the word leaps away and the
// mission completes. It never gives treasure.
#pragma once

#include "kqcore/world/missions/Mission.h"

namespace kq2::world::missions {

class TrickyIntro : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq2.world.missions.TrickyIntro";
    static constexpr const char* TYPE_NAME = "tricky_intro";
    static constexpr const char* TRICKY_ID = "tricky_no";

    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void activate(kqcore::monster::Monster* monster) override;
};

}  // namespace kq2::world::missions
