// The phonics queries over the loaded GPC and word records: GPC by token, word by plain word, word
// splitting into GPCs (longest token first, split digraphs), and the picks of GPC sets and words for
// learning goals. Randomness comes from qorkit::Random::current().
#pragma once

#include <algorithm>
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics

namespace kqcore {

class Phonics {
public:
    using GPC = qorkit::Ref<phonics::GPCData>;
    using Word = qorkit::Ref<phonics::WordData>;
    using GPCList = std::vector<GPC>;
    using WordList = std::vector<Word>;

    // Indexes the records; either list may be absent. A second call adds to the indexes.
    static void init(const std::optional<GPCList>& gpcs, const std::optional<WordList>& words);
    // Empties the indexes (LONGEST_GRAPHEME back to 3).
    static void reset();

    // Every GPC `init` was given, in order.
    static const GPCList& gpcs();
    // Every indexed word, in the order first indexed.
    static const WordList& words();
    static int LONGEST_GRAPHEME();

    static GPC getGPC(const std::optional<std::string>& token);
    static GPCList getGPCs(const std::vector<std::string>& tokens);
    static Word getWord(const std::optional<std::string>& word);
    static std::optional<WordList> getWords(const std::optional<std::vector<std::string>>& words);

    // A piece of the text in which the digits 0-9 do not count towards the position or the length.
    static std::string substrIgnoringNumbers(const std::string& text, int position,
                                             std::optional<int> length = std::nullopt);
    // Raises "Word '<w>' contains an unrecognised grapheme. [<GPCs so far>]" when it cannot split.
    static GPCList getGPCsForString(const std::string& tokenisedWord);

    static GPCList getGPCSetFromSet(const GPCList* set, int count = 0, bool mutuallyCombinable = true,
                                    const GPCList* combineWith = nullptr, bool extend = false);
    static WordList getWordsForGPCs(const GPCList& set, int count, int minGPCs, int maxGPCs);
    static WordList getPriorityWordsForGPCs(const GPCList& targets, const GPCList* others, int priorityCount,
                                            int count, int minGPCs, int maxGPCs);

    // A random element, not `avoid` when that is in the set with others; the empty value for an empty set.
    template <class T>
    static T getRandomFromSet(const std::vector<T>& set, const std::optional<T>& avoid = std::nullopt) {
        const int n = static_cast<int>(set.size());
        if (n == 0) return T{};
        if (avoid) {
            for (int k = 0; k < n; ++k)
                if (set[static_cast<std::size_t>(k)] == *avoid)
                    return set[static_cast<std::size_t>((k + 1 + _randomIndex(n - 1)) % n)];
        }
        return set[static_cast<std::size_t>(_randomIndex(n))];
    }

    // Passes over a shuffled copy, each appending n - 1 different elements, until `length` are taken.
    // A set of one element gives it `length` times; an empty set or a length <= 0 gives nothing.
    template <class T>
    static std::vector<T> getSequenceFromSet(const std::vector<T>& set, int length) {
        std::vector<T> result;
        if (length <= 0 || set.empty()) return result;
        if (set.size() == 1) return std::vector<T>(static_cast<std::size_t>(length), set.front());
        std::vector<T> copy = set;
        for (;;) {
            for (std::size_t k = copy.size() - 1; k >= 1; --k) {
                std::swap(copy[k], copy[static_cast<std::size_t>(_randomIndex(static_cast<int>(k)))]);
                result.push_back(copy[k]);
                if (static_cast<int>(result.size()) == length) return result;
            }
        }
    }

    // The elements of `set`, in order, that are not in `other` (by identity); repeats stay.
    template <class T>
    static std::vector<T> getSetCopyWithElementsFromOtherSetRemoved(const std::vector<T>& set,
                                                                    const std::vector<T>& other) {
        std::vector<T> result;
        for (const auto& e : set)
            if (std::find(other.begin(), other.end(), e) == other.end()) result.push_back(e);
        return result;
    }

private:
    // The integer part of r * n for the uniform r in [0, 1).
    static int _randomIndex(int n) { return qorkit::Random::current().nextInt(n); }
};

}  // namespace kqcore
