/*
 * Checks Like against the database. condition builds a WHERE fragment for a column, and containing
 * turns a search fragment into the value bound to it. Every case reuses one statement with a
 * different bound value, and expects exactly the names that hold the fragment literally.
 */
#include "store/Like.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>

namespace {

class LikeTest : public DatabaseTest {};

// Each fragment finds exactly the names that hold it literally: % and _ are no wildcards,
// the escape character and a quote are plain characters.
TEST_F(LikeTest, AFragmentFindsTheNamesThatHoldItLiterally) {
    // Each special character has a twin name without it, so a fragment acting as a wildcard or
    // escape would pull in the twin as an extra match.
    const QStringList names{"100%纯铜", "100纯铜", "A_1", "AB1", "C\\D", "CD", "O'Neil", "ONeil"};
    for (const QString& name : names)
        Sql::insert(QStringLiteral("帐务摘要"), {{QStringLiteral("帐务摘要"), name}});

    const struct {
        QString fragment;
        QStringList found;
    } cases[] = {
        {"0%纯", {"100%纯铜"}},
        {"%", {"100%纯铜"}},
        {"_", {"A_1"}},
        {"\\", {"C\\D"}},
        {"'", {"O'Neil"}},
        {"纯铜", {"100%纯铜", "100纯铜"}},
        {"", names},
    };
    const QString statement =
        QStringLiteral("SELECT 帐务摘要 FROM 帐务摘要 WHERE %1 ORDER BY 帐务摘要")
            .arg(Like::condition(QStringLiteral("帐务摘要")));
    for (const auto& c : cases) {
        QSqlQuery query = Sql::exec(statement, {Like::containing(c.fragment)});
        QStringList found;
        while (query.next())
            found << query.value(0).toString();
        QStringList expected = c.found;
        // Sorted to compare against the statement's ORDER BY.
        expected.sort();
        EXPECT_EQ(found, expected) << c.fragment.toStdString();
    }
}

} // namespace
