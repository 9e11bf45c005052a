/*
 * Exercises file access against a real temporary directory and checks both the returned values and
 * what is left on disk. The fixture makes a fresh directory for each test and deletes it
 * afterwards, so counting directory entries reveals stray temporary files. Atomic replacement is
 * tested by letting a forked child exit between preparing the new contents and renaming them, then
 * cleaning up the orphan it leaves. The last test stands apart from the fixture, because it
 * changes process-wide environment variables and the documents directory, and it puts the
 * variables back itself.
 */
#include "nme/filesystem/AtomicWrite.h"
#include "nme/filesystem/File.h"
#include "nme/filesystem/SystemPath.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using namespace nme::filesystem;
namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kq-files-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the string's writable buffer, and
        // `pattern` holds the real name only after the call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    int mode(const std::string& p) const {
        // Zeroed so that a failed stat reads as mode 0, which matches none of the expected modes.
        struct stat st {};
        stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
    // Counts direct children without descending: a subdirectory or a symlink counts as one.
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
};

TEST_F(Files, WriteReadDeleteExists) {
    std::string p = path("settings.json");
    EXPECT_FALSE(File::exists(p));
    EXPECT_FALSE(File::read(p));
    EXPECT_FALSE(File::remove(p));
    // The explicit length keeps the embedded NUL: 7 characters of JSON, the NUL and the 4 of
    // "tail" make 12. Built from a plain C string, the contents would end at the NUL.
    ASSERT_TRUE(File::write(p, std::string("{\"a\":1}\0tail", 12)));
    EXPECT_EQ(*File::read(p), std::string("{\"a\":1}\0tail", 12));
    // An empty file must read as an empty string, distinct from the empty result that means the
    // read failed.
    ASSERT_TRUE(File::write(p, ""));
    EXPECT_EQ(*File::read(p), "");
    EXPECT_TRUE(File::exists(p));
    EXPECT_TRUE(File::remove(p));
    EXPECT_FALSE(File::exists(p));
    EXPECT_EQ(entries(), 0u);  // no temporary file left behind

    EXPECT_FALSE(File::write(path("no/such/dir/user.json"), "x"));
    EXPECT_FALSE(File::read(dir.string()));  // a directory is not a file
    EXPECT_FALSE(File::exists(dir.string()));
}

TEST_F(Files, AReadErrorGivesNothingAndWhatIsThereIsPresent) {
    // Reading the process's memory from its start fails part-way as a disk's bad block does (EIO).
    std::string failing = path("user.json");
    fs::create_symlink("/proc/self/mem", failing);
    EXPECT_FALSE(File::read(failing));
    EXPECT_TRUE(File::present(failing));
    // The link's target does not exist, so following it would report nothing there. `present` has
    // to look at the directory entry itself.
    fs::create_symlink(path("nowhere"), path("dangling"));
    EXPECT_TRUE(File::present(path("dangling")));
    EXPECT_TRUE(File::present(dir.string()));
    EXPECT_FALSE(File::present(path("missing")));
    EXPECT_FALSE(File::present(path("missing/user.json")));
}

TEST_F(Files, OwnerOnlyModeIsHonouredOnEveryReplace) {
    std::string p = path("user.json");
    struct Case { bool ownerOnly; int mode; };
    // The mode goes strict, loose and strict again, so a replacement that kept the previous file's
    // permissions would fail at the second or third write.
    for (Case c : {Case{true, 0600}, Case{false, 0644}, Case{true, 0600}}) {
        ASSERT_TRUE(File::write(p, "token", c.ownerOnly));
        EXPECT_EQ(mode(p), c.mode) << "ownerOnly " << c.ownerOnly;
    }
}

TEST_F(Files, CrashBetweenWriteAndRenameKeepsTheOldFile) {
    std::string p = path("user.json");
    ASSERT_TRUE(File::write(p, "old", true));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child holds the prepared file in `pending` and reports through its exit status
        // whether preparing worked, since a failed gtest assertion in the child would not reach
        // the parent.
        auto pending = AtomicWrite::prepare(p, "new contents", true);
        _exit(pending ? 0 : 1);  // dies before the rename, skipping every destructor
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without this check, a child that failed to prepare anything would leave the old file intact
    // and make the next expectation pass for the wrong reason.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(*File::read(p), "old");
    EXPECT_EQ(entries(), 2u);  // the old file and the orphaned temporary one

    ASSERT_TRUE(File::write(p, "new", true));
    EXPECT_EQ(*File::read(p), "new");
    {
        // Here the destructor does run, at the end of the block, and has to delete the temporary
        // file. The count therefore stays at 2: user.json and the child's orphan.
        auto dropped = AtomicWrite::prepare(p, "never committed", false);
        ASSERT_TRUE(dropped);
    }
    EXPECT_EQ(*File::read(p), "new");
    EXPECT_EQ(entries(), 2u);

    // The next start removes the orphan, and nothing that only looks like one.
    for (const char* other : {".user.json.tmp-short", ".settings.json.tmp-ABCDEF", "user.json.tmp-ABCDEF"})
        ASSERT_TRUE(File::write(path(other), "x"));
    // This name and the next fit the pattern of a leftover, with six characters after the dash,
    // but belong to a directory and a symlink, which must be kept.
    fs::create_directory(path(".user.json.tmp-DIRECT"));
    fs::create_symlink(p, path(".user.json.tmp-LINKED"));
    EXPECT_EQ(AtomicWrite::removeLeftovers(p), 1);
    EXPECT_EQ(*File::read(p), "new");
    // user.json, the orphan, three lookalike files, the directory and the symlink make 7 entries;
    // removing the orphan leaves 6.
    EXPECT_EQ(entries(), 6u);
    EXPECT_EQ(AtomicWrite::removeLeftovers(path("missing/user.json")), 0);
}

TEST(SystemPath, DocumentsDirectoryFromTheEnvironmentOrTheCommandLine) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate the pointers that getenv returned.
    // Afterwards the pointers serve just to tell an unset variable from an empty one.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    struct Case { const char* xdg; const char* home; const char* expected; };
    Case cases[] = {
        {"/data", "/home/kid", "/data/kq123"},
        {nullptr, "/home/kid", "/home/kid/.local/share/kq123"},
        {"relative/dir", "/home/kid", "/home/kid/.local/share/kq123"},
        {"", "/home/kid", "/home/kid/.local/share/kq123"},
    };
    // XDG_DATA_HOME counts only as an absolute path: unset, empty and relative values all fall
    // back to .local/share under HOME.
    for (auto& c : cases) {
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1); else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(SystemPath::defaultDocumentsDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    if (savedXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);

    std::string pattern = (fs::temp_directory_path() / "kq-docs-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    // Neither "nested" nor "docs" exists yet, so setting the directory has to create the whole
    // chain, with the last one open to its owner alone.
    std::string docs = pattern + "/nested/docs";
    SystemPath::setDocumentsDirectory(docs);
    EXPECT_EQ(SystemPath::documentsDirectory(), docs);
    EXPECT_TRUE(fs::is_directory(docs));
    struct stat st {};
    stat(docs.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    SystemPath::setDocumentsDirectory("");
    fs::remove_all(pattern);
}

}  // namespace
