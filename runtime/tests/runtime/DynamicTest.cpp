/*
 * Tests the Dynamic value type: shared containers, null against undefined, key order, JSON in both
 * directions, accessors, and function and reference payloads. Sharing is shown by changing a
 * container through one handle and reading it through another. JSON is checked by parsing a text,
 * writing it again and comparing, and the bad inputs are checked by the position named in the
 * error message.
 */
#include "qorkit/runtime/Dynamic.h"

#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qorkit;

namespace {

struct Thing : RefCounted {
    int n = 0;
};

}  // namespace

TEST(Dynamic, ContainersAreSharedByReferenceAndShallowCopyIsShallow) {
    Dynamic inner = Dynamic::object({{"x", 1}});
    Dynamic a = Dynamic::object({{"inner", inner}, {"list", Dynamic::array({1, 2})}});
    // Copies the handle, not the object: a and b are the same container, so the key set through b
    // and the item pushed through a show up in both.
    Dynamic b = a;
    b.set("added", "yes");
    a["list"].push(3);
    EXPECT_EQ(a.get("added").asString(), "yes");
    EXPECT_EQ(b["list"].size(), 3u);
    EXPECT_TRUE(a.sameAs(b));

    Dynamic copy = a.shallowCopy();
    EXPECT_FALSE(copy.sameAs(a));
    copy.set("added", "no");
    EXPECT_EQ(a.get("added").asString(), "yes");
    copy["inner"].set("x", 2);  // the children are still shared
    EXPECT_EQ(inner.get("x").asInt(), 2);
    EXPECT_TRUE(copy["inner"].sameAs(inner));
    EXPECT_EQ(copy.keys(), a.keys());

    Dynamic list = Dynamic::array({inner});
    Dynamic listCopy = list.shallowCopy();
    listCopy.push(5);
    // The copy has its own item list, so the push leaves the source at one item, while the item
    // they have in common is still the same object.
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(listCopy[0].sameAs(inner));
}

TEST(Dynamic, NullDiffersFromMissing) {
    Dynamic o = Dynamic::parseJson(R"({"a":null})");
    EXPECT_TRUE(o.has("a"));
    EXPECT_TRUE(o["a"].isNull());
    EXPECT_FALSE(o["a"].isUndefined());
    EXPECT_FALSE(o.has("b"));
    EXPECT_TRUE(o["b"].isUndefined());
    EXPECT_TRUE(o["b"].isNullOrUndefined());
    // Reading through a missing key gives undefined again instead of throwing, so lookups can be
    // chained.
    EXPECT_TRUE(o["b"]["deeper"].isUndefined());
    EXPECT_FALSE(o["a"].sameAs(o["b"]));
    EXPECT_TRUE(o.remove("a"));
    EXPECT_FALSE(o.has("a"));
    // The result of remove tells whether the key was there, so a second removal gives false.
    EXPECT_FALSE(o.remove("a"));
}

TEST(Dynamic, KeyOrderKeptThroughParseSetRemoveAndWrite) {
    std::string text = R"({"z":1,"a":{"m":true,"b":false},"k":[1,"s",null],"e":{}})";
    Dynamic d = Dynamic::parseJson(text);
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"z", "a", "k", "e"}));
    EXPECT_EQ(d.toJson(), text);
    d.set("z", 5);  // an existing key keeps its place
    d.remove("a");
    // Removing "a" gave up its place, so setting it again puts it last, after "e".
    d.set("a", 0);
    EXPECT_EQ(d.toJson(), R"({"z":5,"k":[1,"s",null],"e":{},"a":0})");

    // Past the size where lookups go through an index.
    Dynamic big = Dynamic::object();
    // Keys go in from k30 down to k1, so k21 stands at position 9 and, once k20 is removed, k19 at
    // position 10.
    for (int i = 30; i > 0; --i) big.set(std::string("k").append(std::to_string(i)), i);
    big.remove("k20");
    // k10 stands after the removed k20, so its position has shifted by one; the update must still
    // reach it and not a neighbour.
    big.set("k10", -1);
    EXPECT_EQ(big.size(), 29u);
    EXPECT_EQ(big.keys().front(), "k30");
    EXPECT_EQ(big.keys()[9], "k21");
    EXPECT_EQ(big.keys()[10], "k19");
    EXPECT_EQ(big["k10"].asInt(), -1);
    EXPECT_EQ(big["k1"].asInt(), 1);
    EXPECT_FALSE(big.has("k20"));
}

TEST(Dynamic, NumbersKeepTheirKindThroughJson) {
    struct Case {
        const char* text;
        Dynamic::Kind kind;
        const char* written;
    };
    // A fraction or exponent in the text makes a Float, even for 3.0. Other numbers take the first
    // of Int, Int64 and Float that can hold them; 18446744073709551615 exceeds Int64, and the
    // nearest double is 18446744073709551616.
    const Case cases[] = {
        {"3", Dynamic::Kind::Int, "3"},
        {"-7", Dynamic::Kind::Int, "-7"},
        {"3.0", Dynamic::Kind::Float, "3"},
        {"3.5", Dynamic::Kind::Float, "3.5"},
        {"1e3", Dynamic::Kind::Float, "1000"},
        {"0.1", Dynamic::Kind::Float, "0.1"},
        {"2147483647", Dynamic::Kind::Int, "2147483647"},
        {"2147483648", Dynamic::Kind::Int64, "2147483648"},
        {"-2147483649", Dynamic::Kind::Int64, "-2147483649"},
        {"123456789012345678", Dynamic::Kind::Int64, "123456789012345678"},
        {"9223372036854775807", Dynamic::Kind::Int64, "9223372036854775807"},
        {"18446744073709551615", Dynamic::Kind::Float, "18446744073709551616"},
        {"1e21", Dynamic::Kind::Float, "1e+21"},
        {"0.30000000000000004", Dynamic::Kind::Float, "0.30000000000000004"},
        {"-1.5e-7", Dynamic::Kind::Float, "-1.5e-07"},
    };
    for (const Case& c : cases) {
        Dynamic d = Dynamic::parseJson(c.text);
        EXPECT_EQ(d.kind(), c.kind) << c.text;
        EXPECT_EQ(d.toJson(), c.written) << c.text;
        // Compares values and not kinds, because 3.0 is written as "3", which reads back as an
        // Int.
        EXPECT_EQ(Dynamic::parseJson(d.toJson()).asFloat(), d.asFloat()) << c.text;
    }
    EXPECT_EQ(Dynamic::parseJson("123456789012345678").asInt64(), 123456789012345678LL);
    EXPECT_EQ(Dynamic(1.0 / 3).toJson(), "0.3333333333333333");
    // JSON has no NaN, so null is written in its place.
    EXPECT_EQ(Dynamic(std::nan("")).toJson(), "null");
    // The kind follows the value and not the C++ type: 5 fits an Int although it is passed as
    // int64_t.
    EXPECT_EQ(Dynamic(int64_t{5}).kind(), Dynamic::Kind::Int);
    EXPECT_TRUE(Dynamic(3).sameAs(Dynamic(3.0)));
    EXPECT_EQ(Dynamic(3.9).asInt(), 3);
    // Conversion cuts toward zero; rounding down would give -4.
    EXPECT_EQ(Dynamic(-3.9).asInt(), -3);
}

TEST(Dynamic, StringsEscapeAndReadBack) {
    Dynamic d = Dynamic::parseJson(R"(["a\"b\\c\n\u0001\u00e9\ud83d\ude00", "Ōō"])");
    EXPECT_EQ(d[0].asString(), "a\"b\\c\n\x01\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(d.toJson(), "[\"a\\\"b\\\\c\\n\\u0001\xc3\xa9\xf0\x9f\x98\x80\",\"\xc5\x8c\xc5\x8d\"]");
    EXPECT_EQ(Dynamic::parseJson(d.toJson()), d);
}

TEST(Dynamic, BadJsonSaysWhere) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Columns start at 1, and a text that stops too early is reported one past its end: "[1,2" has
    // 4 characters, so column 5. In the first case the fault is noticed at the '}' that follows
    // "tru".
    const Case cases[] = {
        {"{\"a\":1,\n  \"b\": tru}", "line 2, column 11"},
        {"[1,2", "line 1, column 5"},
        {"", "line 1, column 1"},
        {"{\"a\" 1}", "line 1, column 6"},
        {"[1] x", "line 1, column 5"},
        {"[\"\\ud800\"]", "line 1, column 9"},  // lone surrogate
        {"\"\xff\"", "line 1, column 2"},        // not UTF-8
        {"[1e999]", "line 1, column 6"},        // out of range
    };
    for (const Case& c : cases) {
        try {
            Dynamic::parseJson(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error& e) {
            EXPECT_NE(e.message().find(c.where), std::string::npos) << c.text << " -> " << e.message();
            // The JSON library's own message prefix must not show through in the Error.
            EXPECT_EQ(e.message().find("json.exception"), std::string::npos) << e.message();
        }
    }
    std::string deep(600, '[');
    EXPECT_THROW(Dynamic::parseJson(deep), Error);
    // A NUL byte after a whole value is no end of the text (the parser alone took it for one).
    for (std::string_view text : {std::string_view("{\"a\":1}\0garbage", 15), std::string_view("[1,\0]", 5)}) {
        // Both views are given their length (7 + 1 + 7 = 15 for the first), since a view made from
        // the bare literal would stop at the NUL.
        try {
            Dynamic::parseJson(text);
            ADD_FAILURE() << "accepted a NUL byte";
        } catch (const Error& e) {
            EXPECT_NE(e.message().find("NUL byte"), std::string::npos) << e.message();
        }
    }
}

TEST(Dynamic, AccessorsRejectOtherKinds) {
    EXPECT_THROW(Dynamic("x").asInt(), Error);
    EXPECT_THROW(Dynamic(1).asString(), Error);
    EXPECT_THROW(Dynamic().asArray(), Error);
    EXPECT_THROW(Dynamic(1).set("k", 1), Error);
    EXPECT_THROW(Dynamic::object().push(1), Error);
    // Reading past the end gives null without growing the array, while set past the end, as below,
    // grows it and fills the gap with nulls.
    EXPECT_TRUE(Dynamic::array()[4].isNull());
    Dynamic a = Dynamic::array();
    a.set(2, "c");
    EXPECT_EQ(a.toJson(), R"([null,null,"c"])");
}

TEST(Dynamic, FunctionAndReferencePayloads) {
    Dynamic add = [](const Dynamic::Array& args) { return Dynamic(args.at(0).asInt() + args.at(1).asInt()); };
    EXPECT_TRUE(add.isFunction());
    EXPECT_EQ(add.call({2, 3}).asInt(), 5);
    Dynamic alias = add;
    EXPECT_TRUE(alias.sameAs(add));
    // Functions compare by identity, so a separately made one is different.
    EXPECT_FALSE(Dynamic([](const Dynamic::Array&) { return Dynamic(); }).sameAs(add));

    try {
        // An empty function is still a function payload and has its own message; calling a plain
        // null value, further down, also throws.
        Dynamic(Dynamic::Function()).call();
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Null Function Pointer");
    }
    EXPECT_THROW(Dynamic().call(), Error);

    Ref<Thing> t = make<Thing>();
    Dynamic r = t;
    EXPECT_TRUE(r.isRef());
    EXPECT_EQ(r.asRef<Thing>().get(), t.get());
    // One count is held by t and one by r, so the Dynamic shares ownership of the object.
    EXPECT_EQ(t->refCount(), 2);
    // A null Ref becomes a plain null value, not a reference to nothing.
    EXPECT_TRUE(Dynamic(Ref<Thing>()).isNull());
    Dynamic rec = Dynamic::object({{"fn", add}, {"obj", r}, {"n", 1}});
    // Functions and references have no JSON form, so their keys are left out altogether, not
    // written as null.
    EXPECT_EQ(rec.toJson(), R"({"n":1})");
}
