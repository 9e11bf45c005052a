// Text put into a one-line message (the program's "kq123: ..." lines, the log): a file's name or
// an argument may hold a line break, which would split the line and pass its second half off as a
// message of its own.
#pragma once

#include <string>
#include <string_view>

namespace nme::utils {

class OneLine {
public:
    // `text` as it is when it holds no control character; else in double quotes, with \n, \r, \t,
    // \\, \" and \xHH for the other control bytes, so the reader still sees the exact name.
    static std::string quoted(std::string_view text);
    // A message of several lines (a fault's, naming a file on a line of its own) as one: line
    // breaks and tabs become spaces.
    static std::string joined(std::string text);
};

}  // namespace nme::utils
