/*
 * Builds asset packs in memory and checks how QORAssets reads them into a map from path to bytes.
 * Pack writes the layout the reader expects: the magic, one more byte, a 32-bit count, and then
 * for each entry a name ended by a zero byte, a 32-bit length and the data. The count is given up
 * front and is independent of the entries added, so a test can make the two disagree.
 */
#include "nme/utils/ByteArray.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

using namespace qorkit;
using assets::QORAssets;

namespace {

struct Pack {
    std::vector<uint8_t> bytes;
    explicit Pack(const std::string& magic = "QORP", int32_t count = 0) {
        bytes.assign(magic.begin(), magic.end());
        bytes.push_back(0x7F);
        int32(count);
    }
    Pack& int32(int32_t v) {
        // The lowest byte goes first: 300 becomes 2C 01 00 00. The cast to unsigned turns -1 into
        // four FF bytes.
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    Pack& entry(const std::string& name, const std::string& data) {
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        int32(int32_t(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
};

std::string text(const QORAssets::BytesByPath& m, const std::string& key) {
    auto it = m.find(key);
    // The marker keeps a missing entry apart from one with empty data, such as z.txt.
    return it == m.end() ? "<none>" : it->second->toString();
}

}  // namespace

TEST(AssetPack, ReadsEntriesInOrder) {
    std::vector<std::string> log;
    auto logger = [&](const std::string& m) { log.push_back(m); };
    auto empty = QORAssets::getBytesByPathFromPackBytes(Pack().bytes, nullptr, logger);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // An empty pack is 4 + 1 + 4 = 9 bytes, which rounds to 0MB.
    EXPECT_EQ(log, (std::vector<std::string>{"Unpacking 0MB asset pack", "Pack contains 0 assets"}));

    Pack p("QORP", 4);
    p.entry("a/b.png", "one").entry("z.txt", "").entry("a/b.png", "two").entry("c.json", "{}");
    auto existing = std::make_shared<QORAssets::BytesByPath>();
    (*existing)["old"] = nme::utils::ByteArray::fromString("kept");
    auto got = QORAssets::getBytesByPathFromPackBytes(p.bytes, existing);
    EXPECT_EQ(got, existing);
    // The four entries hold three different names, and "old" was there before, which makes four. A
    // map passed in is filled and returned, not replaced.
    EXPECT_EQ(got->size(), 4u);
    EXPECT_EQ(text(*got, "a/b.png"), "two");  // the later entry wins
    EXPECT_EQ(text(*got, "z.txt"), "");
    EXPECT_EQ(text(*got, "old"), "kept");
}

TEST(AssetPack, FormatErrors) {
    std::vector<std::string> log;
    auto logger = [&](const std::string& m) { log.push_back(m); };
    auto untouched = std::make_shared<QORAssets::BytesByPath>();
    // A wrong magic is logged and gives null, while a pack too short to hold one throws. Both
    // leave the map untouched.
    EXPECT_FALSE(QORAssets::getBytesByPathFromPackBytes(Pack("QORZ").bytes, untouched, logger));
    EXPECT_THROW(QORAssets::getBytesByPathFromPackBytes({'Q', 'O'}, untouched), Error);  // shorter than the magic
    EXPECT_TRUE(untouched->empty());
    EXPECT_EQ(log, (std::vector<std::string>{"Unpacking 0MB asset pack",
                                             "Error: Asset pack doesn't appear to be native packer format"}));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::size_t keptEntries;
    };
    Pack noName("QORP", 1);
    noName.bytes.insert(noName.bytes.end(), {'a', 'b'});
    Pack shortData("QORP", 2);
    // With empty data the pack ends in the length of b, whose last byte is the highest one. The
    // length therefore reads as 9 * 16777216 = 150994944.
    shortData.entry("ok", "x").entry("b", "").bytes.back() = 9;  // a length of 9 with no data after it
    Pack negative("QORP", 1);
    negative.bytes.insert(negative.bytes.end(), {'n', 0});
    negative.int32(-1);
    const Case cases[] = {
        {"header cut before the count", {'Q', 'O', 'R', 'P', 0, 1}, 0},
        {"count larger than the entries", Pack("QORP", 2).entry("one", "1").bytes, 1},
        {"name without its zero byte", noName.bytes, 0},
        {"length past the end", shortData.bytes, 1},
        {"negative length", negative.bytes, 0},
    };
    for (const Case& c : cases) {
        auto into = std::make_shared<QORAssets::BytesByPath>();
        EXPECT_THROW(QORAssets::getBytesByPathFromPackBytes(c.bytes, into), Error) << c.name;
        // Entries go into the map as they are read, so those before the broken one remain after
        // the exception.
        EXPECT_EQ(into->size(), c.keptEntries) << c.name;
    }
    // A negative count reads no entries; trailing bytes are not inspected.
    Pack neg("QORP", -3);
    neg.bytes.push_back(1);
    EXPECT_TRUE(QORAssets::getBytesByPathFromPackBytes(neg.bytes)->empty());
}

TEST(AssetPack, EntryNamesStayInsideTheBundle) {
    Pack p("QORP", 6);
    p.entry("../etc/passwd", "x").entry("/abs", "x").entry("a/./b", "x").entry("a//b", "x").entry("a\\b", "x").entry("fine/a.png", "x");
    // The five refused names are skipped without an error, and reading still steps over their data
    // to reach fine/a.png.
    auto got = QORAssets::getBytesByPathFromPackBytes(p.bytes);
    ASSERT_EQ(got->size(), 1u);
    EXPECT_EQ(got->begin()->first, "fine/a.png");
}

TEST(AssetPack, SizeInMegabytes) {
    // Sizes are divided by 1048576 and rounded to two decimals, so 1.006 becomes 1.01.
    EXPECT_EQ(QORAssets::bytesToMbs(5242880), 5);
    EXPECT_EQ(QORAssets::bytesToMbs(1363149), 1.3);
    EXPECT_EQ(QORAssets::bytesToMbs(1048576 * 1.006), 1.01);
    std::vector<std::string> log;
    std::vector<uint8_t> big(1363149, 0);
    QORAssets::getBytesByPathFromPackBytes(big, nullptr, [&](const std::string& m) { log.push_back(m); });
    // Zero bytes are no pack, but the size is logged before the magic is checked, so it is still
    // the first message.
    EXPECT_EQ(log.front(), "Unpacking 1.3MB asset pack");
}
