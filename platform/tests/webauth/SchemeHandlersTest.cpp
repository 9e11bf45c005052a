// Whether a scheme has a handler, read from the MIME applications lists of a desktop made in a
// scratch folder (its XDG folders), as xdg-open would find it.
#include "platform/SchemeHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
using platform::SchemeHandlers;

// The constructor builds an empty home and system tree under the scratch root and points HOME and
// the XDG variables at it; the destructor deletes the tree, puts HOME back and leaves the XDG
// variables unset. The environment belongs to the whole process, so two of these must not be alive
// at once.
struct Desktop {
    // One folder per test: CTest runs the tests of a program side by side.
    fs::path root = fs::path(KQ_BUILD_DIR) / "scheme-handlers" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Copied into a string before the constructor body runs, because setenv may invalidate the
    // pointer getenv returned. An empty optional records that HOME was not set, so the destructor
    // unsets it instead of setting it to an empty text.
    std::optional<std::string> home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    Desktop() {
        fs::remove_all(root);
        // An ofstream does not create missing parent folders, so the folders the cases write into
        // have to exist beforehand.
        for (const char* d : {"home/.config", "home/.local/share/applications", "data/applications", "etc"})
            fs::create_directories(root / d);
        setenv("HOME", (root / "home").c_str(), 1);
        // With these two unset the lookup falls back to .config and .local/share under HOME, which
        // is where the user-level cases put their files.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        setenv("XDG_DATA_DIRS", (root / "data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root / "etc").c_str(), 1);
    }
    ~Desktop() {
        fs::remove_all(root);
        home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) unsetenv(v);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next lookup reads it. A path whose folder is missing writes nothing and raises no error.
    void write(const std::string& path, const std::string& text) const { std::ofstream(root / path) << text; }
};

TEST(SchemeHandlers, AHandlerCountsOnlyWhenAListNamesAnEntryThatExists) {
    const std::string entry = "[Desktop Entry]\nType=Application\nExec=kq123 --open-url %u\n";
    struct Case {
        const char* what;
        const char* listPath;  // none: no list
        const char* list;
        const char* entryPath;  // none: no entry
        bool registered;
    } cases[] = {
        {"nothing registered", nullptr, "", nullptr, false},
        {"the user's default", "home/.config/mimeapps.list",
         "[Default Applications]\nx-scheme-handler/kwq123=app.kq123.kq123.desktop\n",
         "home/.local/share/applications/app.kq123.kq123.desktop", true},
        {"an added association, second in its list, entry in a system folder", "data/applications/mimeapps.list",
         "[Added Associations]\nx-scheme-handler/KWQ123=gone.desktop;app.kq123.kq123.desktop;\n",
         "data/applications/app.kq123.kq123.desktop", true},
        {"the desktop database cache", "data/applications/mimeinfo.cache",
         "[MIME Cache]\r\nx-scheme-handler/kwq123=app.kq123.kq123.desktop;\r\n", "data/applications/app.kq123.kq123.desktop", true},
        {"an entry that is gone", "home/.config/mimeapps.list",
         "[Default Applications]\nx-scheme-handler/kwq123=app.kq123.kq123.desktop\n", nullptr, false},
        {"another scheme only", "home/.config/mimeapps.list",
         "[Default Applications]\nx-scheme-handler/https=app.kq123.kq123.desktop\n",
         "home/.local/share/applications/app.kq123.kq123.desktop", false},
        {"a group that names no handlers", "home/.config/mimeapps.list",
         "[Removed Associations]\nx-scheme-handler/kwq123=app.kq123.kq123.desktop\n",
         "home/.local/share/applications/app.kq123.kq123.desktop", false},
        {"an id that leaves the folder", "home/.config/mimeapps.list",
         "[Default Applications]\nx-scheme-handler/kwq123=../../../etc/app.kq123.kq123.desktop\n", "etc/app.kq123.kq123.desktop", false},
    };
    for (const Case& c : cases) {
        // Made anew for each case: the previous one has deleted its tree by then, so a list or
        // entry of one case cannot answer for the next, although they share the same root.
        Desktop desktop;
        if (c.listPath) desktop.write(c.listPath, c.list);
        if (c.entryPath) desktop.write(c.entryPath, entry);
        EXPECT_EQ(SchemeHandlers::registered("kwq123"), c.registered) << c.what;
        // Scheme names compare without regard to case, on both sides: the second list above spells
        // its key KWQ123 and is still found for kwq123.
        EXPECT_EQ(SchemeHandlers::registered("KWQ123"), c.registered) << c.what << " (scheme in capitals)";
    }
}

TEST(SchemeHandlers, TheFoldersComeFromTheXdgVariablesAndALookupCanStandIn) {
    Desktop desktop;
    fs::create_directories(desktop.root / "config");
    fs::create_directories(desktop.root / "mydata/applications");
    desktop.write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/kwq123=a.desktop\n");
    desktop.write("mydata/applications/a.desktop", "[Desktop Entry]\n");
    // Both files exist already, but in folders no variable points to yet, so they do not count.
    EXPECT_FALSE(SchemeHandlers::registered("kwq123"));
    setenv("XDG_CONFIG_HOME", (desktop.root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (desktop.root / "mydata").c_str(), 1);
    // The same question now gets another answer with no reset in between, so the variables have to
    // be read again on each call and not remembered from the first.
    EXPECT_TRUE(SchemeHandlers::registered("kwq123"));
    // Relative folders are ignored, as the freedesktop base directories say.
    setenv("XDG_DATA_HOME", "mydata", 1);
    // The list is still found through XDG_CONFIG_HOME; losing the folder that holds a.desktop is
    // enough to turn the answer to false.
    EXPECT_FALSE(SchemeHandlers::registered("kwq123"));

    SchemeHandlers::setLookup([](const std::string& scheme) { return scheme == "kwq123"; });
    // Takes the list away too, so the true below can come from the lookup function alone.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(SchemeHandlers::registered("kwq123"));
    // An empty function brings back the reading of the folders. The lookup is static, so one left
    // in place would also answer for later tests of the same process.
    SchemeHandlers::setLookup({});
    EXPECT_FALSE(SchemeHandlers::registered("kwq123"));
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
