/*
 * Reads two-number vectors and registered classes out of parsed JSON, through the static
 * extractors and through the QORDynamicData wrapper. A required read raises a text naming the key
 * or the class, while passing false gives back null or the caller's fallback.
 */
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/support/QORDynamicData.h"

#include <gtest/gtest.h>
#include "kqtest/ErrorText.h"

using namespace qorkit;
using helpers::QORParseUtils;
using support::QORDynamicData;

namespace {

class Registered : public RefCounted {};

using kqtest::errorOf;

}  // namespace

TEST(QORParseUtils, Vector2DNeedsExactlyTwoNumbers) {
    const Dynamic d = Dynamic::parseJson(R"({"pair": [1, 2.5], "three": [1, 2, 3], "one": [1], "csv": "3, 4", "s": "x"})");
    Ref<geom::QORVector2D> v = QORParseUtils::extractVector2D(d, "pair");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->x, 1);
    EXPECT_EQ(v->y, 2.5);
    EXPECT_EQ(QORParseUtils::extractVector2D(d, "csv")->y, 4);  // a text splits into numbers
    // Too many numbers, too few, a text that is no pair and an absent key all raise the same
    // message, so a caller cannot tell them apart.
    for (const char* key : {"three", "one", "s", "missing"}) {
        EXPECT_FALSE(QORParseUtils::extractVector2D(d, key, false)) << key;
        EXPECT_EQ(errorOf([&] { QORParseUtils::extractVector2D(d, key); }),
                  std::string("Error: '") + key + "' either doesn't exist or is not a Vector2D.");
    }
    Ref<geom::QORVector2D> fallback(new geom::QORVector2D(7, 8));
    EXPECT_EQ(QORDynamicData(d).getVector2D("one", false, fallback), fallback);
}

TEST(QORParseUtils, ClassesByDottedName) {
    // The registry is reached through static calls, so this entry stays visible to other tests
    // until undefine removes it below.
    ClassRegistry::define<Registered>("test.helpers.Registered").factory();
    const Dynamic d = Dynamic::parseJson(R"({"cls": "test.helpers.Registered", "bad": "test.Nothing", "n": 3})");
    const ClassRegistry::ClassInfo* info = QORParseUtils::extractClass(d, "cls");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "test.helpers.Registered");
    EXPECT_EQ(errorOf([&] { QORParseUtils::extractClass(d, "bad"); }), "Error: test.Nothing is not a class.");
    EXPECT_EQ(errorOf([&] { QORParseUtils::extractClass(d, "missing"); }), "Error: 'missing' doesn't exist.");
    // A number is reported as if the key were absent; only a text that names no class gets the
    // other message.
    EXPECT_EQ(errorOf([&] { QORParseUtils::extractClass(d, "n"); }), "Error: 'n' doesn't exist.");
    EXPECT_EQ(QORDynamicData(d).getClass("bad", false, info), info);
    ClassRegistry::undefine("test.helpers.Registered");
    // é takes two bytes in UTF-8, so changing the first byte alone could not give É.
    EXPECT_EQ(QORParseUtils::capitaliseString("élan vital"), "Élan vital");
}
