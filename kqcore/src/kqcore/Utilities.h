// Small helpers over content records and clips that several games share.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <string>
#include <vector>

namespace kqcore::phonics {
class WordData;
}
namespace qorkit::display {
class QORClip;
}

namespace kqcore {

class Utilities {
public:
    using WordList = std::vector<qorkit::Ref<phonics::WordData>>;

    // The same words in the same order, with the ones the games must not show replaced by a safe word
    // (null when that word is not loaded).
    static WordList filterProblemWords(const WordList& words);
    // The direct child clips of the clip, in layer order, whose class name is `name` (holds it, with
    // contains). A direct child with a matching clip somewhere below it is listed for that too, so a
    // matching child with a matching descendant comes twice; callers take the first or filter.
    static std::vector<qorkit::display::QORClip*> getChildClips(const qorkit::display::QORClip& clip,
                                                               const std::string& name, bool contains = false);
    // Every clip anywhere below the clip whose class name is `name` (holds it, with contains), each
    // once, parents before their children, in layer order.
    static std::vector<qorkit::display::QORClip*> findChildClips(const qorkit::display::QORClip& clip,
                                                                const std::string& name, bool contains = false);
};

}  // namespace kqcore
