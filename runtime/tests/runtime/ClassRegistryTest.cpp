/*
 * Tests creating registered classes by name and reading or writing their numeric properties by
 * name. Three small classes are registered with different factories and property tables, and the
 * tests reach them through the shared ClassRegistry instance. MagicEffect extends Effect both in
 * C++ and in its registration, which lets the tests compare what the registry says with the real
 * type of the object.
 */
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace qorkit;

namespace {

struct Effect : RefCounted {
    // Runs after construction, so describe dispatches to the subclass. Called from the Effect
    // constructor it would reach Effect::describe and leave kind as "effect".
    virtual void init() { describe(); }
    virtual void describe() { kind = "effect"; }
    std::string kind;
    double alpha = 1;
    double get_x() const { return x; }
    double set_x(double v) { return x = v; }
    double x = 0;

    static const PropertyTable& properties() {
        // Built on the first call and then shared, so the table has one address, which the
        // PropertyTable test compares.
        static const PropertyTable table = [] {
            PropertyTable t;
            t.field("alpha", &Effect::alpha).add("x", &Effect::get_x, &Effect::set_x);
            return t;
        }();
        return table;
    }
};

struct MagicEffect : Effect {
    // The two overloads below would hide Effect::init() by name, and their plain init() calls
    // would not compile without this override.
    void init() override { Effect::init(); }
    void init(const Dynamic& d) {
        init();
        power = d.get("power").asInt();
    }
    void init(const std::vector<Dynamic>& args) {
        init();
        // Stores the argument count, so a test can tell that this overload ran.
        power = static_cast<int>(args.size());
    }
    void describe() override { kind = "magic"; }
    int power = 0;

    static const PropertyTable& properties() {
        static const PropertyTable table = [] {
            // Starting from the parent's table is what makes "x" and "alpha" reachable through
            // this one.
            PropertyTable t(&Effect::properties());
            t.field("power", &MagicEffect::power);
            return t;
        }();
        return table;
    }
};

struct Other : RefCounted {};

// Effect has just the plain factory; a test below relies on this when it passes a value and
// expects an Error.
QORKIT_REGISTER_CLASS(ClassRegistry::define<Effect>("test.fx.Effect").factory().properties(Effect::properties()));
QORKIT_REGISTER_CLASS(ClassRegistry::define<MagicEffect>("test.fx.MagicEffect", "test.fx.Effect")
                          .factory()
                          .dynamicFactory()
                          .argsFactory()
                          .propertyClass("test.fx.MagicProps")
                          .properties(MagicEffect::properties()));
QORKIT_REGISTER_CLASS(ClassRegistry::define<Other>("test.Other").factory());

}  // namespace

TEST(ClassRegistry, InstanceOfOverTheRegisteredHierarchy) {
    const ClassRegistry& r = ClassRegistry::instance();
    const struct {
        const char* name;
        const char* base;
        bool expected;
    } cases[] = {
        {"test.fx.MagicEffect", "test.fx.Effect", true},
        {"test.fx.MagicEffect", "test.fx.MagicEffect", true},
        {"test.fx.Effect", "test.fx.MagicEffect", false},
        {"test.Other", "test.fx.Effect", false},
        {"test.Missing", "test.fx.Effect", false},
    };
    // A class counts as an instance of itself, and an unknown name gives false rather than an
    // Error.
    for (const auto& c : cases) EXPECT_EQ(r.isInstanceOf(c.name, c.base), c.expected) << c.name;
    EXPECT_EQ(r.find("test.fx.MagicEffect")->propertyClass, "test.fx.MagicProps");
    EXPECT_FALSE(r.find("test.fx.Effect")->propertyClass);
}

TEST(ClassRegistry, FactoriesRunTwoPhaseInitOnTheSubclass) {
    const ClassRegistry& r = ClassRegistry::instance();
    Ref<Effect> plain = r.createAs<Effect>("test.fx.MagicEffect", "test.fx.Effect");
    // The object is held as an Effect, yet "magic" shows that the subclass's describe ran during
    // init.
    EXPECT_EQ(plain->kind, "magic");
    EXPECT_EQ(r.nameOf(*plain), "test.fx.MagicEffect");

    Ref<MagicEffect> fromValue =
        r.createAs<MagicEffect>("test.fx.MagicEffect", "test.fx.Effect", Dynamic::object({{"power", 9}}));
    EXPECT_EQ(fromValue->power, 9);
    EXPECT_EQ(fromValue->kind, "magic");

    Ref<MagicEffect> fromArgs =
        r.createAs<MagicEffect>("test.fx.MagicEffect", "test.fx.Effect", std::vector<Dynamic>{1, "a", 2.5});
    EXPECT_EQ(fromArgs->power, 3);
    // The name comes from the object's class: this one was built with make, not by the registry.
    EXPECT_EQ(r.nameOf(*make<Other>()), "test.Other");
}

TEST(ClassRegistry, CreateRefusesWithAClearError) {
    const ClassRegistry& r = ClassRegistry::instance();
    const struct {
        const char* name;
        const char* base;
        std::string message;
    } cases[] = {
        {"test.Other", "test.fx.Effect", "Class \"test.Other\" is not a test.fx.Effect"},
        {"test.Nope", "test.fx.Effect", "Unknown class \"test.Nope\""},
    };
    for (const auto& c : cases) {
        try {
            r.create(c.name, c.base);
            // Reached when create returns normally; without it a missing Error would let the case
            // pass silently.
            ADD_FAILURE() << c.name;
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_THROW(r.create("test.fx.Effect", "test.fx.Effect", Dynamic(1)), Error);
    // The name satisfies the base check, but the created object is a plain Effect, so the
    // conversion to MagicEffect has to fail.
    EXPECT_THROW(r.createAs<MagicEffect>("test.fx.Effect", "test.fx.Effect"), Error);
}

TEST(PropertyTable, NamedNumericPropertiesWithInheritance) {
    const PropertyTable* table = ClassRegistry::instance().propertyTable("test.fx.MagicEffect");
    // An ASSERT, because the table is dereferenced right after and a null one must end the test
    // here.
    ASSERT_EQ(table, &MagicEffect::properties());
    Ref<MagicEffect> m = make<MagicEffect>();
    table->set(*m, "x", 4.5);
    table->set(*m, "alpha", 0.25);
    // The field is an int, so 7.9 is cut to 7, not rounded to 8.
    table->set(*m, "power", 7.9);
    EXPECT_EQ(m->x, 4.5);
    EXPECT_EQ(table->get(*m, "alpha"), 0.25);
    EXPECT_EQ(m->power, 7);
    EXPECT_EQ(table->find("missing"), nullptr);
    EXPECT_THROW(table->set(*m, "missing", 1), Error);
    EXPECT_THROW(table->set(*make<Other>(), "x", 1), Error);  // not the table's class
}
