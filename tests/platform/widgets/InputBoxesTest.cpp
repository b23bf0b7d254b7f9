/*
 * Tests the input boxes by driving them with QTest key and mouse events. LookupBox is checked for
 * asking for its picker and for the signal it gives on leaving for another control.
 * NumberValidator is checked on what it keeps of typed text. DateBox is checked on the date
 * formats it reads and on putting the window's default date in place of text left empty,
 * unreadable or out of range.
 */
#include "platform/widgets/DateBox.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/NumberValidator.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(LookupBox, F1AndDoubleClickAskForThePickerEvenWhenReadOnly) {
    LookupBox box(QStringLiteral("cxTextEdit7"), 24);
    box.setReadOnly(true);
    QSignalSpy asked(&box, &LookupBox::pickerRequested);
    QTest::keyClick(&box, Qt::Key_F1);
    QTest::mouseDClick(&box, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 2);
    // F2 is not one of the keys that ask for the picker.
    QTest::keyClick(&box, Qt::Key_F2);
    EXPECT_EQ(asked.count(), 2);
}

TEST(LookupBox, OnlyMovingToAnotherControlOfTheWindowIsLeavingIt) {
    QWidget window;
    auto* box = new LookupBox(QStringLiteral("cxTextEdit7"), 24, &window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QSignalSpy left(box, &LookupBox::left);

    // Activating another window and coming back must not count as leaving. The focus stays in the
    // box and no left signal is sent. Only the Tab to the other control in the same window emits
    // it once.
    QWidget otherWindow; // a picker, a message, another application
    otherWindow.show();
    QApplication::setActiveWindow(&otherWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(left.count(), 0);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(left.count(), 1);
}

TEST(NumberValidator, TakesOnlyWhatANumberCanBe) {
    // The validator drops each key that would make the text no number, and keeps the rest. In
    // -1.5.2x the second point and the x are dropped, giving -1.52. A minus after the first
    // character is dropped. PositiveOnly drops every minus. The e of an exponent and a thousands
    // comma are dropped too.
    const struct {
        const char* typed;
        NumberValidator::Sign sign;
        const char* kept;
    } cases[] = {
        {"abc", NumberValidator::Sign::NegativeAllowed, ""},
        {"-1.5.2x", NumberValidator::Sign::NegativeAllowed, "-1.52"},
        {"1-2", NumberValidator::Sign::NegativeAllowed, "12"},
        {".5", NumberValidator::Sign::NegativeAllowed, ".5"},
        {"-3.25", NumberValidator::Sign::PositiveOnly, "3.25"},
        {"1e5", NumberValidator::Sign::PositiveOnly, "15"},
        {"1,000", NumberValidator::Sign::PositiveOnly, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit box;
        box.setValidator(new NumberValidator(c.sign, &box));
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.kept));
    }
    QLineEdit box; // full-width digits are not digits a number can be read from
    box.setValidator(new NumberValidator(NumberValidator::Sign::PositiveOnly, &box));
    // The full-width digit is sent as key text with no key code, the way an input method might
    // deliver it.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QStringLiteral("１"), Qt::NoModifier);
    EXPECT_TRUE(box.text().isEmpty());
}

TEST(DateBox, ReadsTheUsualWritingsOfADate) {
    // Dashes with or without leading zeros, slashes and eight plain digits all read as the same
    // date. An impossible day, an empty text or a word gives an invalid QDate.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"2026-03-07", {2026, 3, 7}},
        {"2026-3-7", {2026, 3, 7}},
        {"2026/3/7", {2026, 3, 7}},
        {"20260307", {2026, 3, 7}},
        {"2026-02-30", {}},
        {"", {}},
        {"明天", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateBox::parse(QString::fromUtf8(c.text)), c.date);
    }
}

TEST(DateBox, LeftEmptyOrUnreadableItTakesTheWindowsDefault) {
    QWidget window;
    auto* date = new DateBox(QStringLiteral("cxDateEdit1"), &window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(date);
    layout->addWidget(other);
    // The default comes from a function called when needed, not from a fixed date.
    date->setDefaultDate([] { return QDate(2026, 1, 31); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Moving the focus away replaces both an empty text and an unreadable month 13 with the
    // default, written as yyyy-MM-dd.
    for (const char* text : {"", "2026-13-01"}) {
        SCOPED_TRACE(text);
        date->setFocus();
        date->setText(QString::fromUtf8(text));
        other->setFocus();
        EXPECT_EQ(date->text(), "2026-01-31");
    }
    date->setFocus();
    date->setText(QStringLiteral("2025/6/1"));
    other->setFocus();
    // Readable text is rewritten in the same yyyy-MM-dd form when the focus leaves.
    EXPECT_EQ(date->text(), "2025-06-01");

    date->setRange(QDate(2003, 1, 1), QDate(3000, 12, 31));
    for (const char* text : {"2002-12-31", "3001-01-01"}) {
        SCOPED_TRACE(text);
        date->setFocus();
        date->setText(QString::fromUtf8(text));
        // A date outside the range already reads as invalid while the box still has the focus. On
        // leaving, it is replaced by the default like unreadable text.
        EXPECT_FALSE(date->date().isValid());
        other->setFocus();
        EXPECT_EQ(date->text(), "2026-01-31");
    }
    // The lower bound itself is inside the range.
    date->setText(QStringLiteral("2003-01-01"));
    EXPECT_EQ(date->date(), QDate(2003, 1, 1));
}
