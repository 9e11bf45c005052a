// Text made to fit before it is laid out: every code point a font has no glyph for shown as a mark
// the font can draw (so a name in a script the font lacks is never blank), and text cut to a number
// of lines of a width, the cut shown by an ellipsis. For texts that come from outside, such as
// players' names, whose length and letters nothing bounds.
#pragma once

#include <string>
#include <string_view>

namespace qorkit::text {

class IFont;

class QORTextFit {
public:
    // The text with each code point the font cannot draw replaced by the font's replacement
    // character (U+FFFD), or "?" when it has none. Marks that only join or modify the character
    // before them (joiners, variation selectors, skin tones, combining marks) are left out instead;
    // control characters, line breaks among them, become spaces.
    static std::string drawable(std::string_view text, const IFont& font);
    // The drawable text wrapped to `width` at `size` (character by character, as QORTextUtils::wrap
    // does) in at most `maxLines` lines (at least one); when more text follows, the last line is
    // shortened until it holds an ellipsis ("…", or "..." without that glyph) within the width.
    static std::string fitLines(std::string_view text, const IFont& font, double size, double width, int maxLines);
};

}  // namespace qorkit::text
