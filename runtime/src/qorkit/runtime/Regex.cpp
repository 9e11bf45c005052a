/*
 * Wraps a compiled PCRE2 pattern together with the match buffer it reuses. The constructor
 * compiles once; match() searches and copies the capture offsets out, and matched() cuts text by
 * those offsets. match() keeps its own copy of the text, so captures stay readable after the
 * caller's string is gone, until the next match() replaces them.
 */
#include "qorkit/runtime/Regex.h"

#include "qorkit/runtime/Error.h"

// Must come before pcre2.h, which uses it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace qorkit {

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;
    // Either pointer may be null: a failed compile throws before the match data exists.
    ~Compiled() {
        if (data) pcre2_match_data_free(data);
        if (code) pcre2_code_free(code);
    }
};

Regex::Regex(std::string_view pattern, std::string_view options) : _compiled(std::make_unique<Compiled>()) {
    uint32_t flags = PCRE2_UTF;
    for (char o : options) {
        switch (o) {
            case 'i': flags |= PCRE2_CASELESS; break;
            case 'm': flags |= PCRE2_MULTILINE; break;
            case 's': flags |= PCRE2_DOTALL; break;
            case 'g':
            case 'u': break;
            default: throw Error("Unknown regular expression option '" + std::string(1, o) + "'");
        }
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    _compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                                    &errorOffset, nullptr);
    if (!_compiled->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        throw Error("Invalid regular expression '" + std::string(pattern) + "' at " + std::to_string(errorOffset) + ": " +
                    reinterpret_cast<const char*>(message));
    }
    // Sized from the pattern, giving one offset pair for the whole match and one for each capture
    // group.
    _compiled->data = pcre2_match_data_create_from_pattern(_compiled->code, nullptr);
}

// Defaulted here, where Compiled is a complete type, because unique_ptr needs that to delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::match(std::string_view text) {
    _subject.assign(text);
    // Cleared before the search, so matched() returns nothing after a failed one.
    _groups.clear();
    int rc = pcre2_match(_compiled->code, reinterpret_cast<PCRE2_SPTR>(_subject.data()), _subject.size(), 0, 0,
                         _compiled->data, nullptr);
    // Negative results cover errors as well as no match, for example text that is not valid UTF-8.
    if (rc < 0) return false;
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(_compiled->data);
    uint32_t pairs = pcre2_get_ovector_count(_compiled->data);
    for (uint32_t i = 0; i < pairs; ++i) {
        // A group that took no part, like (b) when (a)|(b) matches "a", keeps an empty entry so
        // that group numbers stay aligned.
        if (ovector[2 * i] == PCRE2_UNSET) _groups.emplace_back(std::nullopt);
        else _groups.emplace_back(std::make_pair(ovector[2 * i], ovector[2 * i + 1]));
    }
    _matchStart = ovector[0];
    _matchEnd = ovector[1];
    return true;
}

std::optional<std::string> Regex::matched(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= _groups.size() || !_groups[n]) return std::nullopt;
    return _subject.substr(_groups[n]->first, _groups[n]->second - _groups[n]->first);
}

}  // namespace qorkit
