/*
 * Holds one shared index of GPC and word records and answers lookups, splits and picks from it.
 * init fills the index and the other calls read it, so before init lookups find nothing and a
 * non-empty word cannot be split. Splitting works on code points and tries the longest token
 * first, while the picks walk the records in their stored order. GPCs are compared by identity in
 * the picks, so the lists passed in must hold the same objects as the loaded words.
 */
#include "kqcore/Phonics.h"

#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"

#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kqcore {

using phonics::GPCData;
using phonics::WordData;

namespace {

struct State {
    Phonics::GPCList gpcs;
    std::unordered_map<std::string, Phonics::GPC> tokenToGPC;
    // Positions stay valid because `words` only grows or has an entry replaced until reset.
    std::unordered_map<std::string, std::size_t> wordIndex;  // position in `words`
    Phonics::WordList words;
    // The floor of 3 keeps the split digraph attempt in getGPCsForString, made at length 3,
    // reachable even when the loaded tokens are all shorter.
    int longestGrapheme = 3;
};

State& state() {
    static State s;
    static const bool hooked = qorkit::ResetHooks::add([] { Phonics::reset(); });
    (void)hooked;
    return s;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Works in code points so that lengths and positions count characters, not UTF-8 bytes.
std::u32string toChars(const std::string& text) {
    std::u32string chars;
    for (char32_t c : qorkit::Utf8::codePoints(text)) chars.push_back(c);
    return chars;
}

std::string toText(std::u32string_view chars) {
    std::string text;
    for (char32_t c : chars) qorkit::Utf8::append(text, c);
    return text;
}

// Digits stay in the piece but are not counted. From "a1b2c", position 0 with length 1 gives "a1",
// and position -2 without a length gives "b2c".
std::u32string substrIgnoringNumbers(const std::u32string& text, int position, std::optional<int> length) {
    if (position < 0) {
        std::vector<int> counting;
        for (int i = 0; i < static_cast<int>(text.size()); ++i)
            if (!isDigit(text[static_cast<std::size_t>(i)])) counting.push_back(i);
        const int back = -position;
        // Going back further than there are non-digits starts at the beginning.
        position = back <= static_cast<int>(counting.size()) ? counting[counting.size() - static_cast<std::size_t>(back)] : 0;
    }
    std::u32string piece;
    int counted = 0;
    for (std::size_t i = static_cast<std::size_t>(position); i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            // The stop is tested only at a non-digit, so digits that follow the last counted
            // character still belong to the piece.
            if (length && counted >= *length) break;
            ++counted;
        }
        piece.push_back(text[i]);
    }
    return piece;
}

Phonics::GPC findToken(const std::u32string& token) {
    auto& map = state().tokenToGPC;
    auto it = map.find(toText(token));
    return it == map.end() ? Phonics::GPC() : it->second;
}

bool contains(const Phonics::GPCList& list, const GPCData* gpc) {
    return std::any_of(list.begin(), list.end(), [gpc](const Phonics::GPC& g) { return g.get() == gpc; });
}

}  // namespace

void Phonics::init(const std::optional<GPCList>& gpcs, const std::optional<WordList>& words) {
    State& s = state();
    if (gpcs) {
        s.gpcs = *gpcs;
        for (const auto& gpc : *gpcs) {
            // A null entry stays in `gpcs` but gets no token, which is why getGPCSetFromSet skips
            // nulls.
            if (!gpc) continue;
            s.tokenToGPC[gpc->token] = gpc;
            s.longestGrapheme = std::max(s.longestGrapheme, static_cast<int>(qorkit::Utf8::length(gpc->token)));
        }
    }
    if (words) {
        for (const auto& word : *words) {
            if (!word) continue;
            // A word seen before keeps its position and only its record is replaced, so the order
            // of words() and the stored positions hold.
            auto [it, added] = s.wordIndex.try_emplace(word->word, s.words.size());
            if (added) s.words.push_back(word);
            else s.words[it->second] = word;
        }
    }
}

void Phonics::reset() {
    State& s = state();
    s = State();
}

const Phonics::GPCList& Phonics::gpcs() { return state().gpcs; }

const Phonics::WordList& Phonics::words() { return state().words; }

int Phonics::LONGEST_GRAPHEME() { return state().longestGrapheme; }

Phonics::GPC Phonics::getGPC(const std::optional<std::string>& token) {
    if (!token) return {};
    auto& map = state().tokenToGPC;
    auto it = map.find(*token);
    return it == map.end() ? GPC() : it->second;
}

// Unknown tokens are dropped, so the result can be shorter than the input and positions need not
// match.
Phonics::GPCList Phonics::getGPCs(const std::vector<std::string>& tokens) {
    GPCList out;
    for (const auto& t : tokens)
        if (GPC g = getGPC(t)) out.push_back(g);
    return out;
}

Phonics::Word Phonics::getWord(const std::optional<std::string>& word) {
    if (!word) return {};
    State& s = state();
    auto it = s.wordIndex.find(*word);
    return it == s.wordIndex.end() ? Word() : s.words[it->second];
}

// An absent list gives no value, while a list of unknown words gives an empty list.
std::optional<Phonics::WordList> Phonics::getWords(const std::optional<std::vector<std::string>>& words) {
    if (!words) return std::nullopt;
    WordList out;
    for (const auto& w : *words)
        if (Word found = getWord(w)) out.push_back(found);
    return out;
}

std::string Phonics::substrIgnoringNumbers(const std::string& text, int position, std::optional<int> length) {
    return toText(kqcore::substrIgnoringNumbers(toChars(text), position, length));
}

// With tokens c, k and a_e, "cake" first yields c. The rest, "ake", is no token, but its ends form
// a_e around k, so the result is c, a_e, k: the split digraph comes before its middle letter.
Phonics::GPCList Phonics::getGPCsForString(const std::string& tokenisedWord) {
    const std::u32string w = toChars(tokenisedWord);
    GPCList result;
    std::size_t i = 0;
    while (i < w.size()) {
        bool matched = false;
        const std::u32string rest = w.substr(i);
        for (int n = LONGEST_GRAPHEME(); n >= 1 && !matched; --n) {
            const std::u32string piece = kqcore::substrIgnoringNumbers(rest, 0, n);
            if (GPC gpc = findToken(piece)) {
                result.push_back(gpc);
                // The piece's full size, digits included, is skipped, so a digit is consumed
                // together with the letter before it.
                i += piece.size();
                matched = true;
            } else if (n == 3) {
                // A split digraph such as a_e stands around the letter between its two.
                std::u32string key = piece.substr(0, 1) + U"_" + kqcore::substrIgnoringNumbers(piece, -1, std::nullopt);
                GPC split = findToken(key);
                // Both halves must be known tokens; otherwise the loop goes on to lengths 2 and 1.
                GPC middle = split ? findToken(kqcore::substrIgnoringNumbers(piece, 1, 1)) : GPC();
                if (split && middle) {
                    result.push_back(split);
                    result.push_back(middle);
                    i += piece.size();
                    matched = true;
                }
            }
        }
        if (!matched) {
            std::string found;
            for (std::size_t k = 0; k < result.size(); ++k) {
                if (k) found += ',';
                found += result[k]->toString();
            }
            throw qorkit::Error("Word '" + tokenisedWord + "' contains an unrecognised grapheme. [" + found + "]");
        }
    }
    return result;
}

// A count of 0 or less means no limit. Without combineWith there is no combination test at all,
// and mutuallyCombinable has no effect.
Phonics::GPCList Phonics::getGPCSetFromSet(const GPCList* set, int count, bool mutuallyCombinable,
                                           const GPCList* combineWith, bool extend) {
    GPCList result;
    if (!set) return result;
    auto full = [&] { return count > 0 && static_cast<int>(result.size()) >= count; };
    // With mutuallyCombinable each candidate is tested against those already taken, so the order
    // of the list decides which of two clashing GPCs gets in.
    auto scan = [&](const GPCList& from) {
        for (const auto& gpc : from) {
            if (full()) return;
            if (!gpc) continue;
            if (!combineWith ||
                (gpc->canCombineWithSet(*combineWith) && (!mutuallyCombinable || gpc->canCombineWithSet(result))))
                result.push_back(gpc);
        }
    };
    scan(*set);
    // Topping up needs a positive count to aim for, and is skipped when the loaded list itself was
    // just scanned.
    if (extend && count > 0 && !full() && set != &state().gpcs) scan(state().gpcs);
    return result;
}

// Takes words in index order, with no shuffle, so the same data and arguments give the same
// result. Both GPC limits are inclusive, and a count of 0 or less means no limit.
Phonics::WordList Phonics::getWordsForGPCs(const GPCList& set, int count, int minGPCs, int maxGPCs) {
    WordList result;
    for (const auto& word : words()) {
        const auto& gpcs = word->gpcs();
        const int n = static_cast<int>(gpcs.size());
        if (n < minGPCs || n > maxGPCs || word->isTricky()) continue;
        if (!std::all_of(gpcs.begin(), gpcs.end(), [&](const GPC& g) { return contains(set, g.get()); })) continue;
        result.push_back(word);
        if (count > 0 && static_cast<int>(result.size()) >= count) return result;
    }
    return result;
}

// Sorts the usable words into six buckets, best first, and draws from them in that order,
// shuffling within each bucket.
Phonics::WordList Phonics::getPriorityWordsForGPCs(const GPCList& targets, const GPCList* others, int priorityCount,
                                                   int count, int minGPCs, int maxGPCs) {
    // Targets go in first, so a GPC's index tells its role: with 2 distinct targets and a
    // priorityCount of 3, indexes 0 and 1 are targets, 2 to 4 are priority, and later ones are
    // merely allowed.
    GPCList combined;
    for (const GPCList* list : {&targets, others}) {
        if (!list) continue;
        for (const auto& g : *list)
            if (g && !contains(combined, g.get())) combined.push_back(g);
    }
    const int targetCount = static_cast<int>(targets.size());
    auto indexOf = [&](const GPCData* g) {
        auto it = std::find_if(combined.begin(), combined.end(), [g](const GPC& c) { return c.get() == g; });
        return it == combined.end() ? -1 : static_cast<int>(it - combined.begin());
    };
    auto isTarget = [&](const GPCData* g) {
        const int k = indexOf(g);
        return k >= 0 && k < targetCount;
    };
    auto isPriority = [&](const GPCData* g) {
        const int k = indexOf(g);
        return k >= targetCount && k < targetCount + priorityCount;
    };

    std::array<WordList, 6> buckets;
    for (const auto& word : words()) {
        const auto& gpcs = word->gpcs();
        const int n = static_cast<int>(gpcs.size());
        if (n < minGPCs || n > maxGPCs || word->isTricky()) continue;
        if (!std::all_of(gpcs.begin(), gpcs.end(), [&](const GPC& g) { return indexOf(g.get()) >= 0; })) continue;
        const bool anyTarget = std::any_of(gpcs.begin(), gpcs.end(), [&](const GPC& g) { return isTarget(g.get()); });
        const int startClass = !gpcs.empty() && isTarget(gpcs.front().get()) ? 0 : anyTarget ? 1 : 2;
        const bool near = std::all_of(gpcs.begin(), gpcs.end(),
                                      [&](const GPC& g) { return isTarget(g.get()) || isPriority(g.get()); });
        // A word that starts with a target but holds a GPC that is neither target nor priority
        // goes to 0 * 2 + 1 = bucket 1; one with a target further in and only near GPCs goes to 1
        // * 2 + 0 = bucket 2.
        buckets[static_cast<std::size_t>(startClass * 2 + (near ? 0 : 1))].push_back(word);
    }

    WordList result;
    // Setting b to the largest size_t makes ++b wrap to 0, so buckets 0 to 3 are reshuffled and
    // repeated until count is reached. Buckets 4 and 5 are used only when those four are empty,
    // and just once, so the result may then be shorter than count.
    for (std::size_t b = 0; b < buckets.size(); ++b) {
        qorkit::helpers::QORArrayUtils::randomise(buckets[b]);
        for (const auto& word : buckets[b]) {
            result.push_back(word);
            if (static_cast<int>(result.size()) >= count) return result;
        }
        // Words without a target GPC only when no word holds one; otherwise repeat those that do.
        if (b == 3 && !result.empty()) b = static_cast<std::size_t>(-1);
    }
    return result;
}

}  // namespace kqcore
