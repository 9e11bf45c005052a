/*
 * Pins down which JSON values the typed readers take, what they return or raise for the rest, and
 * how lists, texts and whole objects are split, converted, merged and compared. The reader tests
 * share one constant object, and the same bad value is read both as optional, where the default
 * comes back, and as required, where an exact message is raised. The merging test parses its own
 * objects.
 */
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/support/QORDynamicData.h"

#include <gtest/gtest.h>
#include "kqtest/ErrorText.h"

#include <functional>

using namespace qorkit;
using qorkit::helpers::QORParseUtils;
using qorkit::support::QORDynamicData;

namespace {

using kqtest::errorOf;

// The keys sit on both sides of a reader's limits: 3.0 is whole but 3.5 is not, and 3000000000 is
// above 2147483647, the largest 32-bit signed integer. Changing a value here can shift
// expectations in several tests.
const Dynamic kData = Dynamic::parseJson(R"({
  "i": 3, "whole": 3.0, "half": 3.5, "big": 3000000000, "text3": "3", "t": "true", "T": "TRUE", "one": 1,
  "no": false, "nul": null, "list": [1, 2], "three": [1, 2, 3], "single": [1], "csv": "x, y ,z",
  "ts": 1500000000, "tsZ": "2017-07-14T02:40:00Z", "tsOff": "at 2017-07-14T02:40:00+05:00", "tsBad": "14/07/2017",
  "s": "hi", "mixed": ["a", 3, null, 2.5]
})");

}  // namespace

TEST(QORParseUtils, AcceptsOnlyTheDocumentedForms) {
    struct Case {
        const char* key;
        std::function<std::string(const char*)> read;  // empty text means rejected
        const char* expected;
    };
    // No key holds -99, so getting it back can only mean that the value was refused and the
    // default used.
    auto asInt = [](const char* k) { return std::to_string(QORParseUtils::extractInt(kData, k, false, -99)); };
    auto asFloat = [](const char* k) { return formatNumber(QORParseUtils::extractFloat(kData, k, false, -99)); };
    // A bool has no spare value to mark a refusal, so the key is read with both defaults. For "T"
    // the reads give false and then true, which shows that the default came through; for "no" both
    // give false.
    auto asBool = [](const char* k) {
        const bool a = QORParseUtils::extractBool(kData, k, false, false);
        const bool b = QORParseUtils::extractBool(kData, k, false, true);
        return a == b ? std::string(a ? "true" : "false") : std::string("default");
    };
    auto asString = [](const char* k) { return QORParseUtils::extractString(kData, k, false, "default").value(); };
    auto asTime = [](const char* k) { return std::to_string(QORParseUtils::extractTimestampSeconds(kData, k, false, -99)); };
    // A number written as text is refused by the int and float readers alike, whereas the bool
    // reader takes the lower-case text "true" but neither "TRUE" nor 1. For tsOff the words before
    // the date are skipped and the +05:00 is not applied: applying it would give 1499982000
    // instead of 1500000000.
    const Case cases[] = {
        {"i", asInt, "3"},          {"whole", asInt, "3"},          {"half", asInt, "-99"},
        {"big", asInt, "-99"},      {"text3", asInt, "-99"},        {"nul", asInt, "-99"},
        {"missing", asInt, "-99"},  {"text3", asFloat, "-99"},      {"half", asFloat, "3.5"},
        {"big", asFloat, "3000000000"}, {"i", asFloat, "3"},
        {"t", asBool, "true"},      {"no", asBool, "false"},        {"T", asBool, "default"},
        {"one", asBool, "default"}, {"s", asString, "hi"},          {"i", asString, "default"},
        {"nul", asString, "default"},
        {"ts", asTime, "1500000000"}, {"tsZ", asTime, "1500000000"}, {"tsOff", asTime, "1500000000"},
        {"tsBad", asTime, "-99"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(c.key), c.expected) << c.key;
}

TEST(QORParseUtils, RequiredReadersRaiseTheExactTexts) {
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // Messages are matched whole, so their wording is part of the contract, "a integer" included.
    // extractDynamicArray needs an explicit true to be required, while the other extractors here
    // are required by default.
    const Case cases[] = {
        {[] { QORParseUtils::extractInt(kData, "half"); }, "Error: 'half' either doesn't exist or is not a integer."},
        {[] { QORParseUtils::extractString(kData, "i"); }, "Error: 'i' either doesn't exist or is not a string."},
        {[] { QORParseUtils::extractFloat(kData, "text3"); }, "Error: 'text3' either doesn't exist or is not a float."},
        {[] { QORParseUtils::extractBool(kData, "one"); }, "Error: 'one' either doesn't exist or is not a bool."},
        {[] { QORParseUtils::extractDynamic(kData, "nul"); }, "Error: 'nul' either doesn't exist or is not a dynamic."},
        {[] { QORParseUtils::extractTimestampSeconds(kData, "tsBad"); },
         "Error: 'tsBad' either doesn't exist or is not a recognised timestamp."},
        {[] { QORParseUtils::extractDynamicArray(kData, "i", true); },
         "Error: 'i' either doesn't exist or cannot be parsed into an array."},
        {[] { QORDynamicData(kData).getArray("missing"); },
         "Error: 'missing' either doesn't exist or cannot be parsed into an array."},
        {[] { QORDynamicData(kData).get("missing"); }, "Error: 'missing' either doesn't exist."},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.read), c.message);
    // Optional readers never raise.
    EXPECT_EQ(errorOf([] { QORParseUtils::extractDynamicArray(kData, "missing"); }), "");
    // The wrapper's get fails on an absent key only; a key that holds null is returned as null,
    // unlike extractDynamic above, which raises for it.
    EXPECT_TRUE(QORDynamicData(kData).get("nul").isNull());
}

TEST(QORParseUtils, ArraysAndTexts) {
    // The text "x, y ,z" is cut at its commas and the blanks around each piece are dropped.
    const Dynamic csv = QORParseUtils::extractDynamicArray(kData, "csv");
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_EQ(csv[0].asString(), "x");
    EXPECT_EQ(csv[1].asString(), "y");
    EXPECT_EQ(csv[2].asString(), "z");
    EXPECT_TRUE(QORParseUtils::extractDynamicArray(kData, "list").sameAs(kData["list"]));

    // Numbers turn into their shortest text, but null stays null and keeps its place, so positions
    // still match the source list.
    const Dynamic texts = QORParseUtils::extractArray_String(kData, "mixed");
    EXPECT_EQ(texts[1].asString(), "3");
    EXPECT_TRUE(texts[2].isNull());
    EXPECT_EQ(texts[3].asString(), "2.5");
    const auto numbers = QORParseUtils::extractArray_Float(kData, "list");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(*numbers, (std::vector<double>{1, 2}));
    EXPECT_EQ(QORParseUtils::extractArray_Float(kData, "missing", false, std::vector<double>{7}),
              std::vector<double>{7});

    using V = std::vector<std::string>;
    // An empty piece between two commas is kept, so the result has one entry more than there are
    // commas.
    EXPECT_EQ(QORParseUtils::stringToArray("a,,b"), (V{"a", "", "b"}));
    EXPECT_EQ(QORParseUtils::stringToArray("a"), V{"a"});
    // With false as second argument nothing is trimmed, and even the tab and the line break
    // survive.
    EXPECT_EQ(QORParseUtils::stringToArray(" a\t,\r\nb ", false), (V{" a\t", "\r\nb "}));
    EXPECT_EQ(QORParseUtils::capitaliseString("hello world"), "Hello world");
    EXPECT_EQ(QORParseUtils::capitaliseString(""), "");
}

TEST(QORParseUtils, InheritAndChanges) {
    const Dynamic source = Dynamic::parseJson(R"({"a": 2, "b": 3, "c": 4})");
    // The target is parsed anew on each call, so fields taken over in one case cannot show up in
    // the next.
    auto inherit = [&](QORParseUtils::Names inc, QORParseUtils::Names exc) {
        return QORParseUtils::inheritDynamic(Dynamic::parseJson(R"({"a": 1})"), source, inc, exc).toJson();
    };
    // A field the target already has wins over the source, so a stays 1 and not 2. The first list
    // names the only fields to take, the second those to leave out.
    EXPECT_EQ(inherit(std::nullopt, std::vector<std::string>{"c"}), R"({"a":1,"b":3})");
    EXPECT_EQ(inherit(std::vector<std::string>{"c"}, std::nullopt), R"({"a":1,"c":4})");
    // A null target is treated as an empty one and receives every field of the source.
    EXPECT_EQ(QORParseUtils::inheritDynamic(Dynamic(), source).toJson(), source.toJson());

    const Dynamic mine = Dynamic::parseJson(R"({"a": 1, "b": "x", "l": [1]})");
    const Dynamic theirs = Dynamic::object({{"a", 1.0}, {"b", "y"}, {"l", Dynamic::array({1})}});
    // The result carries the values of mine. 1 and 1.0 count as equal, so a is left out, but two
    // separate arrays count as different even though both hold just 1.
    EXPECT_EQ(QORDynamicData(mine).getChanges(theirs).toJson(), R"({"b":"x","l":[1]})");
    EXPECT_EQ(QORDynamicData(mine).getChanges(Dynamic::object()).size(), 3u);
}
