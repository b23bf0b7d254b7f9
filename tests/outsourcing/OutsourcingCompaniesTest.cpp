/*
 * Checks the outsourcing-company reference list. nextCode issues three zero-filled digits counting
 * up. Every add and every save writes an operation-log line, while remove writes none. Once a row
 * holds 999, no further code is issued.
 */
#include "reference/ReferenceRows.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class OutsourcingCompaniesTest : public DatabaseTest {
protected:
    ReferenceRows companies{ReferenceKinds::outsourcingCompanies()};

    qint64 addCompany(const char* name) {
        // Takes the code just before adding, so each call gets the next free one: the first call
        // stores 001 and the ninth stores 009.
        return companies.add({{u("公司编号"), companies.nextCode()}, {u("公司名称"), u(name)}});
    }
};

TEST_F(OutsourcingCompaniesTest, CodesCountUpZeroFilledAndEverySaveIsLogged) {
    EXPECT_EQ(companies.nextCode(), "001");
    const qint64 first = addCompany("华东机加工");
    for (int i = 2; i <= 9; ++i)
        addCompany("外协厂");
    EXPECT_EQ(companies.nextCode(), "010");

    // An edited row is logged again through 保存; deleting is not logged.
    companies.save(first, {{u("联系人"), u("王五")}});
    companies.remove(first);
    const QStringList log = operationLogTexts().filter(u("委外"));
    // Nine adds and the one save make ten lines; the save repeats 001 because it logs the edited
    // row's code.
    ASSERT_EQ(log.size(), 10);
    EXPECT_EQ(log.first(), u("输入委外加公司,编号是:001"));
    EXPECT_EQ(log.at(8), u("输入委外加公司,编号是:009"));
    EXPECT_EQ(log.last(), u("输入委外加公司,编号是:001"));
    // Nine rows were added and one was removed.
    EXPECT_EQ(rowCount(u("委托加工公司")), 8);
}

TEST_F(OutsourcingCompaniesTest, TheThousandthCodeIsRefused) {
    Sql::insert(u("委托加工公司"), {{u("公司编号"), u("999")}, {u("公司名称"), u("末家")}});
    try {
        companies.nextCode();
        FAIL() << "a 1000th company got a code";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.message(), u("编号已经用完(最大为999),不能再增加!"));
    }
}

} // namespace
