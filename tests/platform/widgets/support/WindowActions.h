#pragma once

#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// What window tests do as a user would, by the controls' object names.

template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no control " << name << " in " << window.objectName().toStdString();
    return found;
}

// The window system gives the focus back to a window when the one over it closes; the
// offscreen platform is told so.
inline void activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline void click(QWidget& window, const char* button) {
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

inline void doubleClickRow(DataGrid* grid, int row) {
    grid->setCurrentRow(row);
    const QRect cell = grid->view()->visualRect(grid->view()->model()->index(row, 1));
    QTest::mouseDClick(grid->view()->viewport(), Qt::LeftButton, {}, cell.center());
}

// With CHUGUANJIA_SCREENSHOT_DIR set, the windows a test passes through are saved there.
inline void keepPicture(QWidget& window, const char* name) {
    const QString dir = qEnvironmentVariable("CHUGUANJIA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(dir + u'/' + QString::fromLatin1(name));
}
