/*
 * Checks the path helpers of QORFileUtils with one table, whose rows give a path and the expected
 * result of each call.
 */
#include "qorkit/helpers/QORFileUtils.h"

#include <gtest/gtest.h>

using qorkit::helpers::QORFileUtils;

TEST(QORFileUtils, LastSeparatorAndLastDot) {
    struct Case {
        const char* path;
        const char* directory;
        const char* filename;
        const char* bare;
        const char* removed;
        const char* extension;  // nullptr for none
        const char* replaced;
    };
    // The extension helpers split at the last dot of the whole path, so v1.2/readme gives v1 and
    // 2/readme. The bare file name is cut at the last slash first and stays readme. A closing dot
    // gives an empty extension, which is not the same as none.
    const Case cases[] = {
        {"a/b/c.png", "a/b", "c.png", "c", "a/b/c", "png", "a/b/c.ogg"},
        {"c.tar.gz", "", "c.tar.gz", "c.tar", "c.tar", "gz", "c.tar.ogg"},
        {"dir/", "dir", "", "", "dir/", nullptr, "dir/.ogg"},
        {"v1.2/readme", "v1.2", "readme", "readme", "v1", "2/readme", "v1.ogg"},
        {"name.", "", "name.", "name", "name", "", "name.ogg"},
        {".hidden", "", ".hidden", "", "", "hidden", ".ogg"},
        {"plain", "", "plain", "plain", "plain", nullptr, "plain.ogg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QORFileUtils::getDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(QORFileUtils::getFilename(c.path), c.filename) << c.path;
        EXPECT_EQ(QORFileUtils::getFilename(c.path, true), c.bare) << c.path;
        EXPECT_EQ(QORFileUtils::removeExtension(c.path), c.removed) << c.path;
        EXPECT_EQ(QORFileUtils::getExtension(c.path), c.extension ? std::optional<std::string>(c.extension) : std::nullopt)
            << c.path;
        EXPECT_EQ(QORFileUtils::replaceExtension(c.path, "ogg"), c.replaced) << c.path;
    }
}
