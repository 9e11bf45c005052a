/*
 * Supplies the defaults for a learning item that lacks a text, picture or sound: an empty optional
 * or a null Ref, which callers must expect, while subclasses override what they do have.
 */
#include "kqcore/phonics/BaseLearningData.h"

#include "nme/media/Sound.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::phonics {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BaseLearningData>("kqcore.phonics.BaseLearningData",
                                                                     data::BaseData::kClassName)
                          .factory());

std::optional<std::string> BaseLearningData::get_text() const { return std::nullopt; }

qorkit::Ref<qorkit::RefCounted> BaseLearningData::get_image() const { return {}; }

qorkit::Ref<nme::media::Sound> BaseLearningData::get_sound() const { return {}; }

}  // namespace kqcore::phonics
