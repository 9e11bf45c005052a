// Text operations on asset paths: "/" is the only separator and the last "." starts the extension,
// searched in the whole path. Nothing here touches a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorkit::helpers {

class QORFileUtils {
public:
    // The text before the last "/"; "" when there is none.
    static std::string getDirectory(std::string_view path);
    // The text after the last "/"; without its last "." on when asked.
    static std::string getFilename(std::string_view path, bool withoutExtension = false);
    static std::string removeExtension(std::string_view path);
    // Null when the path has no ".".
    static std::optional<std::string> getExtension(std::string_view path);
    static std::string replaceExtension(std::string_view path, std::string_view extension);
};

}  // namespace qorkit::helpers
