#include "platform/widgets/ProgramFont.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests run under one headless application object, with Qt's event loop, widgets and
// the program's own screen font.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useProgramFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
