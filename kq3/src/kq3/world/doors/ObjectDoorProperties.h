// What an object gate asks for: the words of its own balloons, the words to deliver in order, its
// message and whether it belongs to the later weeks (other narration, notification kept hidden).
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::data {
class DataLibrary;
}
namespace kqcore::phonics {
class WordData;
}

namespace kq3::world::doors {

class ObjectDoorProperties : public qorkit::RefCounted {
public:
    static constexpr const char* kClassName = "kq3.world.doors.ObjectDoorProperties";
    using Words = std::vector<qorkit::Ref<kqcore::phonics::WordData>>;

    std::optional<Words> words;
    std::optional<Words> correctSequence;
    std::optional<std::string> text;
    bool inWeeks9_31 = false;

    ObjectDoorProperties();
    ~ObjectDoorProperties() override;

    // A gate described by an object: "text", "door_words", "correct_sequence", "inWeeks9_31".
    void setAsObjectsDoor(const qorkit::Dynamic& json, kqcore::data::DataLibrary& library);
    // A gate described by one word: that word is the sequence.
    void setAsObjectDoor(const std::string& word, kqcore::data::DataLibrary& library);
};

}  // namespace kq3::world::doors
