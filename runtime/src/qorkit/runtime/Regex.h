// Regular expressions of the game (PCRE2, UTF-8): compile once, then match with captures.
// Options are the runtime's letters: "i" ignore case, "m" multiline, "s" dot matches newlines;
// "g" (global) and "u" (texts are always UTF-8) are accepted and change nothing for a match.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorkit {

class Regex {
public:
    // Throws qorkit::Error naming the pattern and the reason when it does not compile.
    explicit Regex(std::string_view pattern, std::string_view options = "");
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // Searches the text (not anchored unless the pattern is); remembers the captures of the match.
    bool match(std::string_view text);
    // Capture n of the last match (0 the whole match); nothing when it did not take part.
    std::optional<std::string> matched(int n) const;
    // Byte offset and length of the whole last match.
    std::size_t matchedPos() const { return _matchStart; }
    std::size_t matchedLen() const { return _matchEnd - _matchStart; }

private:
    struct Compiled;
    std::unique_ptr<Compiled> _compiled;
    std::string _subject;
    std::vector<std::optional<std::pair<std::size_t, std::size_t>>> _groups;
    std::size_t _matchStart = 0;
    std::size_t _matchEnd = 0;
};

}  // namespace qorkit
