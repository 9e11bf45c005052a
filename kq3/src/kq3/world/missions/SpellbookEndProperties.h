// The spellbook end's record: the two spell sentences (a run of underscores marks each gap), the word
// choices, the right word for each sentence and where the prince stands; for a spell that names the
// goblin as he, its sentences where the goblin is the princess.
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "qorkit/geom/QORVector2D.h"

namespace kq3::world::missions {

class SpellbookEndProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.SpellbookEndProperties";

    qorkit::geom::QORVector2D princePosition{200, 50};
    std::optional<std::string> text2;
    std::optional<std::string> textPrincess;
    std::optional<std::string> text2Princess;

    SpellbookEndProperties();
    ~SpellbookEndProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
