// Text helpers with the runtime's rules: split (an empty delimiter splits into code points),
// trimming of ASCII whitespace (tab, line feed, vertical tab, form feed, carriage return, space),
// replace-all, prefix and suffix tests, join.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorkit {

class StringUtils {
public:
    // "a,,b" by "," gives {"a", "", "b"}; "" gives {""}; "abc" by "" gives {"a", "b", "c"}.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static std::string join(const std::vector<std::string>& parts, std::string_view separator);

    // Whitespace as the runtime's isSpace: bytes 9 to 13 and the space.
    static bool isSpace(char c) noexcept { return (c > 8 && c < 14) || c == ' '; }
    static std::string trim(std::string_view text);
    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);

    // Every `from` replaced by `to`; an empty `from` puts `to` between the code points.
    static std::string replace(std::string_view text, std::string_view from, std::string_view to);

    static bool startsWith(std::string_view text, std::string_view prefix) noexcept {
        return text.substr(0, prefix.size()) == prefix;
    }
    static bool endsWith(std::string_view text, std::string_view suffix) noexcept {
        return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
    }
    static bool contains(std::string_view text, std::string_view part) noexcept {
        return text.find(part) != std::string_view::npos;
    }
};

}  // namespace qorkit
