#include "kqcore/Utilities.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"

namespace kqcore {

Utilities::WordList Utilities::filterProblemWords(const WordList& words) {
    WordList filtered;
    filtered.reserve(words.size());
    for (const qorkit::Ref<phonics::WordData>& w : words)
        filtered.push_back(w && w->word == "orange" ? Phonics::getWord(std::string("for")) : w);
    return filtered;
}

}  // namespace kqcore
