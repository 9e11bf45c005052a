// Small helpers over content records that several games share.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <vector>

namespace kqcore::phonics {
class WordData;
}

namespace kqcore {

class Utilities {
public:
    using WordList = std::vector<qorkit::Ref<phonics::WordData>>;

    // The same words in the same order, with the ones the games must not show replaced by a safe word
    // (null when that word is not loaded).
    static WordList filterProblemWords(const WordList& words);
};

}  // namespace kqcore
