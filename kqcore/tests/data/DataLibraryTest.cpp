/*
 * Tests how the data library turns JSON into records and finds them again. The fixture registers
 * the same record class under two keys, of which only "open_things" lets a record choose its own
 * class. Each test loads a small JSON text and checks the two ways in, by id and by class, along
 * with removal, error texts and timings.
 */
#include "kqcore/data/DataLibrary.h"

#include "kqtest/ErrorText.h"
#include "qorkit/helpers/QORParseUtils.h"

#include <gtest/gtest.h>

using kqcore::data::BaseData;
using kqcore::data::DataLibrary;
using kqtest::errorOf;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

// Records of the tests: an id read from "name" (required), and a subclass that owns one sub-record.
class Thing : public BaseData {
public:
    void unarchive(const Dynamic& data) override {
        auto name = qorkit::helpers::QORParseUtils::extractString(data, "name");
        // The name "-" leaves the id null, which gives the tests a record without one.
        if (*name != "-") id = "thing_" + *name;
    }
};
class BigThing : public Thing {
public:
    void unarchive(const Dynamic& data) override {
        // Has to run first, since the part's id is built from the one set here. A BigThing
        // therefore needs a real name: "-" would leave no id to dereference.
        Thing::unarchive(data);
        part = qorkit::make<Thing>();
        part->id = *id + "_part";
    }
    // Hands the part to the library, which then files it as a record of its own right after its
    // owner.
    std::vector<Ref<BaseData>> getSubData() override { return {part}; }
    Ref<Thing> part;
};

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Thing>("test.Thing", BaseData::kClassName).factory());
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BigThing>("test.BigThing", "test.Thing").factory());

class DataLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataLibrary::registerType<Thing>("things");
        DataLibrary::registerType<Thing>("open_things", true);
    }
    DataLibrary::Records load(const std::string& json) { return library.unarchive(Dynamic::parseJson(json)); }
    DataLibrary library;
};

TEST_F(DataLibraryTest, ReadsArraysSingleObjectsAndIgnoresUnknownKeys) {
    // "things" holds a single object instead of an array, and "nothing" is a key no type is
    // registered for.
    auto records = load(R"({"things": {"name": "a"}, "nothing": [{"name": "x"}], "open_things": [{"name": "b"}]})");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->toString(), "{Thing:thing_a}");
    EXPECT_EQ(library.get("thing_b"), records[1]);
    EXPECT_FALSE(library.get("thing_x"));
}

TEST_F(DataLibraryTest, DataClassIsReadOnlyForOverridableTypes) {
    auto records = load(R"({"things": [{"name": "a", "data_class": "test.BigThing"}],
                            "open_things": [{"name": "b", "data_class": "test.BigThing"},
                                            {"name": "c", "data_class": "no.Such"},
                                            {"name": "d", "data_class": "kqcore.data.BaseData"}]})");
    // a, b, b's part, c, d: an unknown class falls back to the type's own; any known record class
    // is taken, even the base.
    ASSERT_EQ(records.size(), 5u);
    // The data_class of "a" is ignored because "things" was registered without the override flag.
    EXPECT_EQ(records[0]->className(), "test.Thing");
    EXPECT_EQ(records[1]->className(), "test.BigThing");
    EXPECT_EQ(records[2]->id, "thing_b_part");
    EXPECT_EQ(records[3]->className(), "test.Thing");
    EXPECT_EQ(records[4]->className(), "kqcore.data.BaseData");
    // Lists go by exact class: b is the one BigThing, while a, b's part and c are the three Things
    // and d is the one BaseData.
    EXPECT_EQ(library.getAll<BigThing>()->size(), 1u);
    // Sub-data is listed under its own class; a subclass never shows under its base.
    EXPECT_EQ(library.getAll<Thing>()->size(), 3u);
    EXPECT_EQ(library.getAll<BaseData>()->size(), 1u);
}

TEST_F(DataLibraryTest, DuplicatesAndNullIds) {
    auto records = load(R"({"things": [{"name": "a"}, {"name": "a"}, {"name": "-"}]})");
    // The later record takes over the id, but both stay in the class list in load order. The
    // record without an id is in the class list too and missing from list().
    EXPECT_EQ(library.get("thing_a"), records[1]);
    auto all = library.getAll<Thing>();
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0], records[0]);
    EXPECT_EQ(library.list(), std::vector<std::string>{"thing_a"});
    EXPECT_EQ(records[2]->toString(), "{Thing}");
}

TEST_F(DataLibraryTest, RemoveLeavesARecordThatTookOverTheId) {
    auto records = load(R"({"things": [{"name": "a"}, {"name": "a"}]})");
    // The id now belongs to the second record, so removing the first may only take it out of the
    // class list.
    library.remove(records[0]);
    EXPECT_EQ(library.get("thing_a"), records[1]);
    EXPECT_EQ(library.getAll<Thing>()->size(), 1u);
    library.remove(records[1]);
    EXPECT_FALSE(library.get("thing_a"));
    // A class whose records are all removed keeps an empty list, whereas one never loaded gives
    // null.
    EXPECT_TRUE(library.getAll<Thing>()->empty());
}

TEST_F(DataLibraryTest, TypedLookups) {
    EXPECT_FALSE(library.getAll<Thing>());
    load(R"({"things": [{"name": "a"}]})");
    EXPECT_TRUE(library.get<Thing>("thing_a"));
    // A record of another class counts as not found: the result is null, or the unknown-data error
    // when the record is required.
    EXPECT_FALSE(library.get<BigThing>("thing_a"));
    EXPECT_EQ(errorOf([&] { library.get<BigThing>("thing_a", true); }), "Request for unknown data thing_a");
    EXPECT_EQ(library.getMany<Thing>({"a", "b"}, "thing_").size(), 1u);
    std::vector<Ref<Thing>> out;
    // The strict form stops at the first id it can't find and names it without the prefix; records
    // found before it stay in the output.
    EXPECT_EQ(errorOf([&] { library.getMany<Thing>({"a", "b"}, "thing_", out, true); }), "Request for unknown id b");
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(DataLibraryTest, RecordFieldErrorNamesTheRecord) {
    DataLibrary::Records out;
    // The second record fails because its name is a number. The index in the message counts from
    // 0, and the record read before the failure is still handed out.
    EXPECT_EQ(errorOf([&] { library.unarchive(Dynamic::parseJson(R"({"things": [{"name": "a"}, {"name": 3}]})"), out); }),
              "Error: 'name' either doesn't exist or is not a string.\nIn record things[1]");
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(DataLibraryTest, TimingsAddUpPerClass) {
    // Starts at 1.0 so that overwriting the entry instead of adding to it would most likely show
    // as a smaller value.
    DataLibrary::Timings timings{{"test.Thing", 1.0}};
    DataLibrary::Records out;
    library.unarchive(Dynamic::parseJson(R"({"things": [{"name": "a"}]})"), out, &timings);
    EXPECT_GE(timings["test.Thing"], 1.0);
}

}  // namespace
