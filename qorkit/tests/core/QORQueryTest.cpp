// Object queries: the builder's term list and filter, and the test of one object against a term.
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORQuery.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Error.h"

using namespace qorkit;
using Kind = QORQueryTerm::Kind;

TEST(QORQuery, BuilderKeepsTermsInOrderAndOneFilter) {
    auto q = make<QORQuery>();
    // Each builder call returns the query itself by reference, so a chain extends q and makes no
    // copy.
    QORQuery& same = q->type<coretest::CountingObject>("CountingObject").not_().name("n");
    EXPECT_EQ(&same, q.get());
    ASSERT_EQ(q->_terms.size(), 3u);
    EXPECT_EQ(q->_terms[0].kind, Kind::ObjectType);
    EXPECT_EQ(q->_terms[1].kind, Kind::Not);
    EXPECT_EQ(q->_terms[2].name.asString(), "n");

    auto p = make<geom::QORVector2D>(1.0, 2.0);
    // There is one filter slot, and a later filter call replaces the earlier one: after closestTo
    // and max only Max is left.
    q->closestTo(p).max(3);
    EXPECT_EQ(q->_filter->kind, QORQueryFilter::Kind::Max);
    EXPECT_EQ(q->_filter->max, 3);
    // With true the point is copied, so moving p to 9 leaves the filter at 1. Without it the
    // filter shares p and follows it to 10.
    q->closestTo(p, true);
    p->x = 9;
    EXPECT_EQ(q->_filter->point->x, 1);
    q->closestTo(p);
    p->x = 10;
    EXPECT_EQ(q->_filter->point->x, 10);
}

TEST(QORQuery, ValidateObject) {
    auto o = make<coretest::CountingObject>();
    o->index = 4;
    o->name = "12";
    o->setPosition(5, 5);
    struct Case { QORQueryTerm term; bool want; };
    // ObjectType accepts derived classes, so a CountingObject also passes as a QORObject. The
    // object sits at (5, 5), which is inside the 10 by 10 rectangle but on the far corner of the 5
    // by 5 one, and that edge counts as outside.
    const Case cases[] = {
        {QORQueryTerm::Index(4), true},
        {QORQueryTerm::Index(5), false},
        {QORQueryTerm::Tags(0), true},
        {QORQueryTerm::Tags(1), false},
        {QORQueryTerm::Name(Dynamic(12)), true},  // the argument's text form is compared
        {QORQueryTerm::Name(Dynamic()), false},
        {QORQueryTerm::ObjectType<coretest::CountingObject>(), true},
        {QORQueryTerm::ObjectType<QORObject>(), true},
        {QORQueryTerm::Within(make<geom::QORRect>(0.0, 0.0, 10.0, 10.0)), true},
        {QORQueryTerm::Within(make<geom::QORRect>(0.0, 0.0, 5.0, 5.0)), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QORQuery::validateObject(*o, c.term), c.want) << c.term.toString();
        // The third argument inverts the answer, so every case is checked both ways.
        EXPECT_EQ(QORQuery::validateObject(*o, c.term, true), !c.want) << c.term.toString();
    }
    auto plain = make<QORObject>();
    EXPECT_FALSE(QORQuery::validateObject(*plain, QORQueryTerm::ObjectType<coretest::CountingObject>()));
    // A null name matches an object whose name was not set, whereas it failed above against "12".
    EXPECT_TRUE(QORQuery::validateObject(*plain, QORQueryTerm::Name(Dynamic())));
    // Not and Is only steer how other terms are read. They hold no condition to test, so
    // validating one by itself throws.
    for (const QORQueryTerm* marker : {&QORQueryTerm::Not(), &QORQueryTerm::Is()}) {
        try {
            QORQuery::validateObject(*o, *marker);
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "Unknown query term '" + marker->toString() + "'");
        }
    }
}
