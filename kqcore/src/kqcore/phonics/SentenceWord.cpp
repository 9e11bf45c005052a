/*
 * Turns the written text of a slot into either one word or a list of options, and fetches picture
 * and sound through the word record it names. A slot with options keeps no text of its own, so its
 * record, picture and sound come back empty.
 */
#include "kqcore/phonics/SentenceWord.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"

#include "nme/media/Sound.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/runtime/UnicodeCase.h"

namespace kqcore::phonics {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SentenceWord>("kqcore.phonics.SentenceWord",
                                                                 "kqcore.phonics.BaseLearningData")
                          .factory());

void SentenceWord::init(const std::string& text, bool hasOptions) {
    BaseData::init();
    if (!hasOptions) {
        _original = text;
        return;
    }
    options.emplace();
    // Drops the first and last characters, whatever they are: "{a|b}" leaves "a|b" and gives two
    // plain slots, while text under two characters leaves an empty string.
    const std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    for (const auto& piece : qorkit::StringUtils::split(inner, "|"))
        options->push_back(qorkit::make<SentenceWord>(piece, false));
}

Ref<WordData> SentenceWord::get_word() {
    if (auto* held = _word.get()) return Ref<WordData>(held);
    if (!_original) return {};
    static qorkit::Regex wordRegex("\\w+");
    if (!wordRegex.match(*_original)) return {};
    Ref<WordData> found = Phonics::getWord(qorkit::UnicodeCase::toLowerCase(*wordRegex.matched(0)));
    // The link is weak, so if the record is released the next call looks it up again.
    _word = found;
    return found;
}

Ref<qorkit::RefCounted> SentenceWord::get_image() const {
    auto word = const_cast<SentenceWord*>(this)->get_word();
    return word ? word->get_image() : nullptr;
}

Ref<nme::media::Sound> SentenceWord::get_sound() const {
    auto word = const_cast<SentenceWord*>(this)->get_word();
    return word ? word->get_sound() : nullptr;
}

}  // namespace kqcore::phonics
