// The small base of GPCs, words, sentences and sentence words through which the learning-item views
// show any of them: the text to show, a picture and a sound.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>

namespace nme::media {
class Sound;
}

namespace kqcore::phonics {

class BaseLearningData : public data::BaseData {
public:
    virtual std::optional<std::string> get_text() const;
    virtual qorkit::Ref<qorkit::RefCounted> get_image() const;
    virtual qorkit::Ref<nme::media::Sound> get_sound() const;
};

}  // namespace kqcore::phonics
