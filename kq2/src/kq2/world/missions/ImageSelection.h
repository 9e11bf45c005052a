// A reading mission of the journeys: the HUD shows a goal sentence and pictures stand in an arc over
// the mission, one per short sentence ("a small red ball", "a big blue ball"); size and colour words
// change a picture, so every word counts. The child taps the matching picture; with a recipient the
// monster then carries it to the recipient's picture. A wrong tap replays a narration and swaps
// pictures three times. Done, the pictures fade and the mission completes (with the surprise, when
// the data names one, as bonus treasure).
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class SentenceData;
}
namespace kqcore::world {
class UIController;
}

namespace kq2::world::missions {

class ImageSelection : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq2.world.missions.ImageSelection";
    static constexpr const char* TYPE_NAME = "image_selection";
    static constexpr const char* JOURNEY_NARR_PATH = "kq2/assets/audio/journey/";
    static const std::string NARR_SAY_SENTENCE;
    static const std::string NARR_HIM_OR_HER;
    static const std::string NARR_KING_AND_QUEEN;
    using Sentences = std::vector<qorkit::Ref<kqcore::phonics::SentenceData>>;
    using Pictures = std::vector<qorkit::Ref<kqcore::world::WorldObject>>;

    Pictures _objects;
    qorkit::Ref<kqcore::world::WorldObject> _correct;
    qorkit::Ref<kqcore::world::WorldObject> _recipient;
    std::optional<std::string> _text;
    bool _reminder = false;
    double swapTime = 0.4;
    // Why the pictures could not be made (data the bundle check should have refused); the mission
    // then completes on activation instead of stopping the game.
    std::optional<std::string> _dataError;

    ImageSelection();
    ~ImageSelection() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void update(double dt) override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;

    // Throws "No noun found in the sentence ..." or "No image found for the noun ...".
    static qorkit::Ref<kqcore::world::WorldObject> objectForSentence(const kqcore::phonics::SentenceData& sentence);
    static Pictures _objectsForSentences(const Sentences& sentences, Pictures objects = {});

    void recipientReminder();
    void swap3Times(const std::string& narration);
    void swapPlaces();

private:
    kqcore::world::UIController* hud() const;
    kqcore::world::WorldObject* carried() const;
    int randomIndexAvoidingCarried() const;
};

}  // namespace kq2::world::missions
