// The installation's anonymous-account secret: made once, kept owner-only, replaced when damaged.
#include "kqcore/net/AnonSecret.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

using kqcore::net::AnonSecret;

TEST(AnonSecret, IsMadeOnceKeptOwnerOnlyAndReplacedWhenDamaged) {
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer and not a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "anonsecretXXXXXX").string();
    const std::string dir = ::mkdtemp(pattern.data());
    const std::string path = dir + "/anon_secret";

    const std::string first = AnonSecret::loadOrCreate(path);
    // 64 lower-case hex digits, which is 32 bytes written out.
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask leaves out the file type bits, so only the permissions are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(AnonSecret::loadOrCreate(path), first);

    // An empty file, text that is not hex, and a value both too short and in capitals.
    for (const char* damaged : {"", "not hex at all", "ABCDEF"}) {
        std::ofstream(path, std::ios::trunc) << damaged;
        const std::string replaced = AnonSecret::loadOrCreate(path);
        EXPECT_EQ(replaced.size(), 64u) << damaged;
        EXPECT_NE(replaced, first);
        // Reading again shows that the replacement was stored and not just returned.
        EXPECT_EQ(AnonSecret::loadOrCreate(path), replaced);
    }

    // Without a place to keep it, every call makes a new one.
    std::set<std::string> fresh;
    for (int i = 0; i < 8; ++i) fresh.insert(AnonSecret::loadOrCreate(std::nullopt));
    EXPECT_EQ(fresh.size(), 8u);
    std::filesystem::remove_all(dir);
}
